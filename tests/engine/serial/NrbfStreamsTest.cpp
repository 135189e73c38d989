// Decoding streams written by .NET's BinaryFormatter, and writing the same
// graphs back byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "NrbfTestUtil.h"
#include "engine/serial/Nrbf.h"

namespace bw::nrbf {
namespace {

using R = RecordType;
using Check = std::function<void(const Node&)>;

// One row of the parameterised test below: a fixture file, what the reader must find in it, and
// how much of it the writer must reproduce.
struct StreamCase {
  const char* file;
  // Length of the stream itself. The file may be longer; the reader must stop exactly here, and
  // only this prefix is compared with the rewritten bytes.
  size_t streamBytes;
  std::vector<R> outline;  // empty: not checked
  // Runs on the decoded root. It returns void, so an ASSERT that fails inside it leaves only the
  // check, and the test still goes on to write the graph back.
  Check check;
};
// Names the case in test output by its file alone.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.file; }


// The node held by member `name`; a missing one fails the test.
const Node& M(const Node& n, const char* name) {
  // The result is a reference, and ASSERT macros work only in functions returning void, so a
  // missing member is reported by throwing. GoogleTest turns the exception into a failure and the
  // rest of that test body is skipped.
  const Node* p = n.GetNode(name);
  if (!p) throw std::runtime_error(std::string("no member ") + name);
  return *p;
}

// Widens each value to int64 so that one helper serves many element types: bools come out as 1 and
// 0, chars as their codes, and enum nodes as their value__.
std::vector<int64_t> Ints(std::span<const Value> v) {
  std::vector<int64_t> out;
  for (const Value& x : v) out.push_back(x.AsInt64());
  return out;
}

std::vector<std::string> Strings(std::span<const Value> v) {
  std::vector<std::string> out;
  for (const Value& x : v) out.push_back(x.IsNull() ? "<null>" : x.AsString());
  return out;
}

// Outline of a stream whose root is a primitive array: the elements sit inside the array record,
// so their number adds no records.
const std::vector<R> kHeadPrim = {R::SerializedStreamHeader, R::ArraySinglePrimitive, R::MessageEnd};

// Builds the table of cases. A check only samples the decoded values; what it leaves out is still
// covered by the byte comparison after it, so a row may have a short check or an empty outline.
std::vector<StreamCase> Cases() {
  std::vector<StreamCase> c;
  c.push_back({"primitives.dat", 352,
               {R::SerializedStreamHeader, R::BinaryLibrary, R::ClassWithMembersAndTypes, R::MessageEnd},
               [](const Node& n) {
                 EXPECT_EQ(n.className(), "TestData.Primitives");
                 EXPECT_EQ(n.info().library, "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
                 EXPECT_TRUE(n.GetBool("bool_v"));
                 EXPECT_EQ(n.GetInt("byte_v"), 75);
                 EXPECT_EQ(n.GetInt("sbyte_v"), -39);
                 EXPECT_EQ(n.GetInt("short_v"), -30754);
                 EXPECT_EQ(n.GetInt("ushort_v"), 61937);
                 EXPECT_EQ(n.GetInt("int_v"), -2019964829);
                 // Above 2147483647, the largest int32, hence the 64-bit getter.
                 EXPECT_EQ(n.GetInt64("uint_v"), 4082738291LL);
                 EXPECT_EQ(n.GetInt64("long_v"), -9122372936854775843LL);
                 // Above the int64 maximum of 9223372036854775807, so it has to be read unsigned.
                 EXPECT_EQ(n.Find("ulong_v")->AsUInt64(), 17446744973709521615ULL);
                 // The getter gives a double; casting back to float lets the comparison use float
                 // precision, as 745.01 has no exact binary form.
                 EXPECT_FLOAT_EQ(static_cast<float>(n.GetDouble("float_v")), 745.01f);
                 EXPECT_DOUBLE_EQ(n.GetDouble("double_v"), 829.0192);
                 // Compared as text because the 28 digits are more than a double can hold.
                 EXPECT_EQ(n.Find("decimal_v")->decimalText(), "4310865659943.575646355933126");
                 EXPECT_EQ(n.Find("datetime_v")->primitiveType(), PrimitiveType::DateTime);
                 // The raw 64 bits, not just ticks: DateTime keeps its kind in the top two bits.
                 // This value is 2^63 + 1010101010, so the kind must survive decoding along with
                 // the ticks.
                 EXPECT_EQ(n.Find("datetime_v")->bits(), 9223372037864876818ULL);
                 EXPECT_EQ(n.Find("timespan_v")->AsInt64(), 324161010);
               }});
  c.push_back({"primitive_arrays.dat", 889, {}, [](const Node& n) {
                 ASSERT_EQ(n.info().memberNames.size(), 14u);
                 EXPECT_EQ(Ints(M(n, "bools").Items()), (std::vector<int64_t>{1, 0, 1, 0, 1}));
                 EXPECT_EQ(Ints(M(n, "ints").Items()), (std::vector<int64_t>{0, 1, 2, 3, 4}));
                 EXPECT_EQ(Ints(M(n, "ulongs").Items()), (std::vector<int64_t>{0, 1, 2, 3, 4}));
                 const Node* d = &M(n, "doubles");
                 for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(d->values()[i].AsDouble(), 8.29 - i);
                 EXPECT_EQ(M(n, "decimals").values()[1].decimalText(), "101.10101010101");
                 const Node* dt = &M(n, "datetimes");
                 // Bit 63 belongs to the kind, the rest are ticks: element 0 has 1000010 and
                 // element 4 has 1000050.
                 for (int i = 0; i < 5; ++i)
                   EXPECT_EQ(dt->values()[i].bits(), (1ULL << 63) | (1000010 + 10 * i));
                 EXPECT_EQ(Ints(M(n, "timespans").Items()), (std::vector<int64_t>{0, 10, 20, 30, 40}));
               }});
  // The outline shows the breadth-first order. The root holds four references, and the arrays
  // follow later. The five references after the third BinaryArray are the rows of the jagged
  // array, whose own records come only after singleOffset, which was queued before them.
  c.push_back({"binary_arrays.dat", 704,
               {R::SerializedStreamHeader, R::BinaryLibrary, R::ClassWithMembersAndTypes,
                R::MemberReference, R::MemberReference, R::MemberReference, R::MemberReference,
                R::BinaryArray, R::BinaryArray, R::BinaryArray, R::MemberReference,
                R::MemberReference, R::MemberReference, R::MemberReference, R::MemberReference,
                R::BinaryArray, R::ArraySinglePrimitive, R::ArraySinglePrimitive,
                R::ArraySinglePrimitive, R::ArraySinglePrimitive, R::ArraySinglePrimitive, R::MessageEnd},
               [](const Node& n) {
                 const Node* rect = &M(n, "rect");
                 EXPECT_EQ(rect->shape().type, BinaryArrayType::Rectangular);
                 EXPECT_EQ(rect->shape().lengths, (std::vector<int32_t>{5, 5}));
                 // Elements lie flat in row-major order: row 2, column 3 of a 5 by 5 array is
                 // index 13, and each cell holds 10 * row + column, here 23.
                 EXPECT_EQ(rect->values()[2 * 5 + 3].AsInt(), 23);
                 const Node* off = &M(n, "rectOffset");
                 EXPECT_EQ(off->shape().type, BinaryArrayType::RectangularOffset);
                 EXPECT_EQ(off->shape().lowerBounds, (std::vector<int32_t>{1, 1}));
                 // Lower bounds do not shift the flat index. Counted from zero, row 4 and column 1
                 // give index 21, holding 41, although both bounds are 1.
                 EXPECT_EQ(off->values()[4 * 5 + 1].AsInt(), 41);
                 const Node* jag = &M(n, "jagged");
                 EXPECT_EQ(jag->shape().type, BinaryArrayType::Jagged);
                 ASSERT_EQ(jag->values().size(), 5u);
                 // Row r holds 0 to r + 1, so the rows differ in length: row 0 is {0, 1} and row 4
                 // is {0, 1, 2, 3, 4, 5}.
                 for (int r = 0; r < 5; ++r) {
                   std::vector<int64_t> want;
                   for (int i = 0; i < r + 2; ++i) want.push_back(i);
                   EXPECT_EQ(Ints(jag->values()[r].node()->Items()), want);
                 }
                 const Node* so = &M(n, "singleOffset");
                 EXPECT_EQ(so->shape().type, BinaryArrayType::SingleOffset);
                 EXPECT_EQ(so->shape().lowerBounds, (std::vector<int32_t>{1}));
                 EXPECT_EQ(Ints(so->Items()), (std::vector<int64_t>{0, 1, 2, 3, 4}));
               }});
  c.push_back({"empty_string.dat", 158,
               {R::SerializedStreamHeader, R::BinaryLibrary, R::ClassWithMembersAndTypes,
                R::BinaryObjectString, R::MessageEnd},
               [](const Node& n) {
                 // A non-null pointer shows that the string is present; the next check then shows
                 // that it is empty.
                 ASSERT_NE(n.GetStringPtr("entityName"), nullptr);
                 EXPECT_EQ(n.GetString("entityName"), "");
                 EXPECT_EQ(n.GetInt("level"), 1);
                 EXPECT_EQ(n.Find("xp")->primitiveType(), PrimitiveType::UInt64);
                 EXPECT_EQ(n.GetInt64("xp"), 2);
               }});
  // Nine elements from fewer records: the three nulls in a row share one ObjectNullMultiple256,
  // and the two last strings are references to earlier ones. The empty string is an object too, so
  // its repeat is also a reference.
  c.push_back({"string_array.dat", 90,
               {R::SerializedStreamHeader, R::ArraySingleString, R::BinaryObjectString,
                R::BinaryObjectString, R::ObjectNull, R::BinaryObjectString,
                R::ObjectNullMultiple256, R::MemberReference, R::MemberReference, R::MessageEnd},
               [](const Node& n) {
                 EXPECT_EQ(Strings(n.Items()),
                           (std::vector<std::string>{"Hello World", "This is a test string", "<null>", "",
                                                     "<null>", "<null>", "<null>", "Hello World", ""}));
                 EXPECT_EQ(n.values()[0].node(), n.values()[7].node());  // one shared string
               }});
  // With no elements the stream is 28 bytes, and the primitive arrays below add just their data:
  // five int32 give 48, five ASCII chars 33, two bools 30, one double or two floats 36.
  c.push_back({"dotnet_int_array_empty.bin", 28, kHeadPrim,
               [](const Node& n) { EXPECT_TRUE(n.Items().empty()); }});
  c.push_back({"dotnet_int_array_1_to_5.bin", 48, kHeadPrim, [](const Node& n) {
                 EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{1, 2, 3, 4, 5}));
               }});
  c.push_back({"dotnet_char_array_abcde.bin", 33, kHeadPrim, [](const Node& n) {
                 EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{'a', 'b', 'c', 'd', 'e'}));
                 EXPECT_EQ(n.values()[0].primitiveType(), PrimitiveType::Char);
               }});
  c.push_back({"dotnet_bool_array.bin", 30, kHeadPrim,
               [](const Node& n) { EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{1, 0})); }});
  c.push_back({"dotnet_double_array.bin", 36, kHeadPrim,
               [](const Node& n) { EXPECT_DOUBLE_EQ(n.values().at(0).AsDouble(), 1.2); }});
  c.push_back({"dotnet_float_array.bin", 36, kHeadPrim, [](const Node& n) {
                 EXPECT_FLOAT_EQ(static_cast<float>(n.values().at(1).AsDouble()), 3.4f);
               }});
  // One byte less than the empty int array, as this record has no element type byte. The element
  // type must therefore follow from the record type, even with nothing in the array.
  c.push_back({"dotnet_string_array_empty.bin", 27,
               {R::SerializedStreamHeader, R::ArraySingleString, R::MessageEnd},
               [](const Node& n) { EXPECT_EQ(n.shape().element.binary, BinaryType::String); }});
  c.push_back({"dotnet_string_array_hello_world.bin", 49, {}, [](const Node& n) {
                 EXPECT_EQ(Strings(n.Items()), (std::vector<std::string>{"hello", "world"}));
               }});
  c.push_back({"dotnet_object_array_empty.bin", 27,
               {R::SerializedStreamHeader, R::ArraySingleObject, R::MessageEnd},
               [](const Node& n) { EXPECT_TRUE(n.IsArray()); }});
  // The Guids are value types, stored in place: no MemberReference comes before them, and their
  // ids are negative. The second repeats the layout of the first through ClassWithId.
  c.push_back({"dotnet_guid_array.bin", 162,
               {R::SerializedStreamHeader, R::BinaryArray, R::SystemClassWithMembersAndTypes,
                R::ClassWithId, R::MessageEnd},
               [](const Node& n) {
                 ASSERT_EQ(n.values().size(), 2u);
                 const Node* g = n.values()[0].node();
                 EXPECT_EQ(g->className(), "System.Guid");
                 EXPECT_TRUE(g->info().valueType);
                 EXPECT_LT(g->id(), 0);
                 EXPECT_EQ(g->GetInt64("_a"), 0x0CACAA4D);
                 // _b is a signed 16-bit field and 0x82D9 has its top bit set, so it reads as
                 // -32039. The mask drops the sign extension before comparing.
                 EXPECT_EQ(n.values()[1].node()->GetInt("_b") & 0xFFFF, 0x82D9);
               }});
  c.push_back({"dotnet_dayofweek_array.bin", 142, {}, [](const Node& n) {
                 EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{1, 2, 3, 4, 5}));  // enum value__
                 EXPECT_TRUE(n.values()[0].node()->IsEnum());
               }});
  c.push_back({"dotnet_list_int_empty.bin", 205,
               {R::SerializedStreamHeader, R::SystemClassWithMembersAndTypes, R::MemberReference,
                R::ArraySinglePrimitive, R::MessageEnd},
               [](const Node& n) {
                 EXPECT_TRUE(n.IsList());
                 EXPECT_TRUE(n.Items().empty());
               }});
  c.push_back({"dotnet_list_int_5_7_9.bin", 217, {}, [](const Node& n) {
                 EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{5, 7, 9}));
               }});
  c.push_back({"dotnet_list_point_two.bin", 626,
               {R::SerializedStreamHeader, R::BinaryLibrary, R::SystemClassWithMembersAndTypes,
                R::MemberReference, R::BinaryArray, R::MemberReference, R::MemberReference,
                R::ClassWithMembersAndTypes, R::ClassWithId, R::MessageEnd},
               [](const Node& n) {
                 auto items = n.Items();
                 ASSERT_EQ(items.size(), 2u);
                 EXPECT_EQ(items[1].node()->GetInt("X"), 4);
                 EXPECT_EQ(items[1].node()->GetInt("Y"), 3);
                 EXPECT_EQ(n.info().memberTypes[0].library,
                           "System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, "
                           "Culture=neutral, PublicKeyToken=9d77cc7ad39b68eb");
               }});
  // An empty dictionary that never had buckets has HashSize 0 and no KeyValuePairs member at all,
  // so readers must not count on that member.
  c.push_back({"dotnet_dict_int_int_empty.bin", 600,
               {R::SerializedStreamHeader, R::SystemClassWithMembersAndTypes, R::MemberReference,
                R::SystemClassWithMembersAndTypes, R::MessageEnd},
               [](const Node& n) {
                 EXPECT_TRUE(n.IsDictionary());
                 EXPECT_FALSE(n.Has("KeyValuePairs"));
                 EXPECT_EQ(n.GetInt("HashSize"), 0);
               }});
  // No pairs, yet HashSize is 7: the size reflects the capacity asked for, so it can't be derived
  // from the pairs.
  c.push_back({"dotnet_dict_int_int_capacity4_empty.bin", 1093, {}, [](const Node& n) {
                 EXPECT_EQ(n.GetInt("HashSize"), 7);
                 EXPECT_TRUE(n.DictionaryPairs().empty());
               }});
  c.push_back({"dotnet_dict_string_string_a1_b2.bin", 1389,
               {R::SerializedStreamHeader, R::SystemClassWithMembersAndTypes, R::MemberReference,
                R::MemberReference, R::SystemClassWithMembersAndTypes, R::BinaryArray,
                R::SystemClassWithMembersAndTypes, R::BinaryObjectString, R::BinaryObjectString,
                R::ClassWithId, R::BinaryObjectString, R::BinaryObjectString, R::MessageEnd},
               [](const Node& n) {
                 auto p = n.DictionaryPairs();
                 ASSERT_EQ(p.size(), 2u);
                 EXPECT_EQ(p[0].first.AsString(), "a");
                 EXPECT_EQ(p[0].second.AsString(), "1");
                 EXPECT_EQ(p[1].first.AsString(), "b");
                 EXPECT_EQ(p[1].second.AsString(), "2");
                 EXPECT_EQ(n.GetInt("Version"), 2);
               }});
  c.push_back({"dotnet_arraylist_empty.bin", 105, {}, [](const Node& n) {
                 EXPECT_TRUE(n.IsList());
                 EXPECT_TRUE(n.Items().empty());
               }});
  // The backing array has seven null slots while the list is empty, so Items() must go by the
  // list's size and not the array's length. The one record for the null run takes the 2 bytes by
  // which this stream exceeds the empty list's 105.
  c.push_back({"dotnet_arraylist_capacity7_empty.bin", 107,
               {R::SerializedStreamHeader, R::SystemClassWithMembersAndTypes, R::MemberReference,
                R::ArraySingleObject, R::ObjectNullMultiple256, R::MessageEnd},
               [](const Node& n) {
                 EXPECT_EQ(M(n, "_items").values().size(), 7u);
                 EXPECT_TRUE(n.Items().empty());
               }});
  c.push_back({"dotnet_arraylist_int_5_7_9.bin", 123, {}, [](const Node& n) {
                 EXPECT_EQ(Ints(n.Items()), (std::vector<int64_t>{5, 7, 9}));
                 // In an object array each int carries its own type: 6 bytes apiece, which takes
                 // the empty list's 105 to 123.
                 EXPECT_EQ(n.Items()[0].primitiveType(), PrimitiveType::Int32);
               }});
  // Here the library record comes just before the first class that needs it. In
  // dotnet_list_point_two.bin it precedes the list, whose member type already names the library.
  c.push_back({"dotnet_arraylist_points.bin", 331,
               {R::SerializedStreamHeader, R::SystemClassWithMembersAndTypes, R::MemberReference,
                R::ArraySingleObject, R::MemberReference, R::MemberReference, R::BinaryLibrary,
                R::ClassWithMembersAndTypes, R::ClassWithId, R::MessageEnd},
               [](const Node& n) { EXPECT_EQ(n.Items()[0].node()->GetInt("Y"), 2); }});
  return c;
}

// Has no state of its own; it exists to carry the parameter.
class DotNetStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(DotNetStreams, DecodeAndWriteBackByteForByte) {
  const StreamCase& c = GetParam();
  const std::vector<uint8_t> file = testutil::Fixture(c.file);
  // Guards the slice at the end of the test, which would run past the buffer if the file were
  // shorter than the stream.
  ASSERT_GE(file.size(), c.streamBytes);
  ReadResult r = Read(file);
  ASSERT_TRUE(r.ok()) << r.error;
  // Read is given the whole file, so this shows that it stops at the end of the message and not at
  // the end of the data.
  EXPECT_EQ(r.consumed, c.streamBytes);
  if (!c.outline.empty()) {
    EXPECT_EQ(testutil::Names(r.records), testutil::Names(c.outline));
  }
  ASSERT_NE(r.graph.root(), nullptr);
  c.check(*r.graph.root());

  // BinaryFormatter's layout is deterministic, so writing the decoded graph
  // must give the very same stream.
  WriteResult w = Write(*r.graph.root());
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(w.bytes, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(c.streamBytes)));
}

INSTANTIATE_TEST_SUITE_P(Files, DotNetStreams, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "primitives.dat" becomes "primitives_dat". Names must also be unique:
                           // two files differing only in punctuation would clash. The cast matters
                           // because isalnum is undefined for negative char values.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// The collection builders make what .NET makes for the same collections.
TEST(Builders, CollectionsMatchDotNet) {
  // Both names are written into the stream, so they must match the fixture's text exactly.
  const std::string lib =
      "System.Runtime.Serialization.Formatters.Tests, Version=4.0.3.0, Culture=neutral, "
      "PublicKeyToken=9d77cc7ad39b68eb";
  const std::string pointName = "System.Runtime.Serialization.Formatters.Tests.Point";
  struct Build {
    const char* file;
    std::function<Node*(Graph&)> make;
  };
  const std::vector<Build> builds = {
      {"dotnet_dict_string_string_a1_b2.bin",
       [](Graph& g) {
         return g.NewDictionary(MemberType::String(), MemberType::String(),
                                {{g.Str("a"), g.Str("1")}, {g.Str("b"), g.Str("2")}});
       }},
      {"dotnet_dict_int_int_empty.bin",
       [](Graph& g) { return g.NewDictionary(MemberType::Int32(), MemberType::Int32(), {}); }},
      {"dotnet_dict_int_int_capacity4_empty.bin",
       [](Graph& g) {
         // With no pairs the size would come out as 0, as for the plain empty dictionary, so the 7
         // must be passed explicitly.
         return g.NewDictionary(MemberType::Int32(), MemberType::Int32(), {}, {.version = 0, .hashSize = 7});
       }},
      {"dotnet_list_int_empty.bin", [](Graph& g) { return g.NewList(MemberType::Int32(), {}); }},
      {"dotnet_list_int_5_7_9.bin",
       [](Graph& g) {
         return g.NewList(MemberType::Int32(), {Value::Int32(5), Value::Int32(7), Value::Int32(9)}, 3, 0);
       }},
      {"dotnet_list_point_two.bin",
       [&](Graph& g) {
         // Both points share this one ClassInfo; the fixture has the second as a ClassWithId that
         // refers back to the first.
         auto point = MakeClassInfo(pointName, lib, {{"X", MemberType::Int32()}, {"Y", MemberType::Int32()}});
         Node* a = g.NewClass(point);
         a->Set("X", Value::Int32(1));
         a->Set("Y", Value::Int32(2));
         Node* b = g.NewClass(point);
         b->Set("X", Value::Int32(4));
         b->Set("Y", Value::Int32(3));
         return g.NewList(MemberType::Class(pointName, lib), {Value(a), Value(b)}, 2, 0);
       }},
  };
  // Each build gets a fresh graph, so no ids or strings carry over, and the graph stays in scope
  // until Write is done with the raw pointer that make returns.
  for (const Build& b : builds) {
    SCOPED_TRACE(b.file);
    Graph g;
    WriteResult w = Write(*b.make(g));
    ASSERT_TRUE(w.ok()) << w.error;
    // Compares the whole file, with no prefix cut as in DotNetStreams, so a fixture used here must
    // end where its stream ends.
    EXPECT_EQ(w.bytes, testutil::Fixture(b.file));
  }
}

// The sizes follow repeated growth, not the smallest prime that fits. A full table of 7 doubles to
// 14 and takes the next prime, 17, so 8 entries give 17 although 11 would hold them. A count that
// just fits, such as 3, doesn't grow; 4 does.
TEST(Builders, DictionaryHashSizeFollowsDotNetGrowth) {
  EXPECT_EQ(Graph::DictionaryHashSize(0), 0);
  EXPECT_EQ(Graph::DictionaryHashSize(1), 3);
  EXPECT_EQ(Graph::DictionaryHashSize(3), 3);
  EXPECT_EQ(Graph::DictionaryHashSize(4), 7);
  EXPECT_EQ(Graph::DictionaryHashSize(8), 17);
  EXPECT_EQ(Graph::DictionaryHashSize(18), 37);
  EXPECT_EQ(Graph::DictionaryHashSize(100), 197);
}

}  // namespace
}  // namespace bw::nrbf
