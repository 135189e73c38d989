// Writing graphs shaped like the save file and reading them back; streams
// without member types; hostile input.
#include <gtest/gtest.h>

#include "NrbfTestUtil.h"
#include "engine/serial/Nrbf.h"

namespace bw::nrbf {
namespace {

using testutil::Bytes;

const std::string kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A holder dictionary "playerVo" -> a player record, with the kinds of
// members the save holds: auto-property names, a nested record, enum values,
// lists and dictionaries of records sharing the same objects, nulls, an
// empty string array and never-used dictionaries.
struct SaveLike {
  Graph g;
  // Nodes are made through g and held here as plain pointers, so they are used only while this
  // object lives.
  Node* holder = nullptr;

  SaveLike() {
    // The types are built once and reused below, because a generic type name contains the names of
    // its arguments: the type of typeByEquip is spelled from the quality enum and the whole list
    // type, and has to agree with the list nodes stored in it.
    const MemberType equipType = MemberType::Class("UserEquipVo", kLib);
    const MemberType quality = MemberType::Class("EnemuType+ClotheQuality", kLib);
    const MemberType equipList = MemberType::SystemClass(Graph::ListTypeName(equipType));
    const MemberType intInt = MemberType::SystemClass(Graph::DictionaryTypeName(MemberType::Int32(), MemberType::Int32()));
    auto equipInfo = MakeClassInfo("UserEquipVo", kLib,
                                   {{BackingField("type"), MemberType::Class("Equipe", kLib)},
                                    {BackingField("iconName"), MemberType::String()},
                                    {BackingField("id"), MemberType::String()}});
    auto levelInfo = MakeClassInfo("Plevel", kLib, {{"level", MemberType::Int32()}, {"EXP", MemberType::Int32()}});
    auto playerInfo = MakeClassInfo(
        "PlayerVo", kLib,
        {{BackingField("name"), MemberType::String()},
         {BackingField("level"), MemberType::Class("Plevel", kLib)},
         {BackingField("ItemDic"), intInt},
         {BackingField("StartTime"), MemberType::Int64()},
         {BackingField("IsMusic"), MemberType::Boolean()},
         {"equip", equipList},
         {"typeByEquip", MemberType::SystemClass(Graph::DictionaryTypeName(quality, equipList))},
         {"dailyAttendanceTimer", MemberType::StringArray()},
         {"PbFlowerDictionary", intInt},
         {"makeSeedDic", intInt},
         {"SandOfTime", MemberType::Class("TimeMachine", kLib)},
         {"TAStr", MemberType::SystemClass(Graph::ListTypeName(MemberType::String()))}});

    // Set takes the plain name, although the member is declared under its backing field name.
    auto equip = [&](int type, const char* icon, const char* id) {
      Node* e = g.NewClass(equipInfo);
      e->Set("type", g.Enum("Equipe", kLib, type));
      e->Set("iconName", g.Str(icon));
      e->Set("id", g.Str(id));
      return e;
    };
    // Both records use the same icon text on purpose, so the test can see that equal strings share
    // one record.
    Node* hat = equip(3, "icon_a", "1001");
    Node* dress = equip(5, "icon_a", "2002");
    Node* level = g.NewClass(levelInfo);
    level->Set("level", Value::Int32(7));
    level->Set("EXP", Value::Int32(40));

    Node* p = g.NewClass(playerInfo);
    p->Set("name", g.Str("Mia"));
    p->Set("level", Value(level));
    // Key 90 stands before 4, so a reader or writer that sorted the keys would be noticed.
    p->Set("ItemDic", Value(g.NewDictionary(MemberType::Int32(), MemberType::Int32(),
                                            {{Value::Int32(1), Value::Int32(2000)},
                                             {Value::Int32(2), Value::Int32(10)},
                                             {Value::Int32(3), Value::Int32(20)},
                                             {Value::Int32(90), Value::Int32(1)},
                                             {Value::Int32(4), Value::Int32(2)}})));
    p->Set("StartTime", Value::Int64(1700000000123));
    p->Set("IsMusic", Value::Boolean(true));
    p->Set("equip", Value(g.NewList(equipType, {Value(hat), Value(dress)})));
    // The grouped list holds the same two records as equip but in reverse order, so the test can
    // tell sharing from mere equality by comparing nodes crosswise.
    p->Set("typeByEquip",
           Value(g.NewDictionary(quality, equipList,
                                 {{g.Enum("EnemuType+ClotheQuality", kLib, 2),
                                   Value(g.NewList(equipType, {Value(dress), Value(hat)}))}})));
    // An empty array is not null and must come back as an array with no values, unlike SandOfTime.
    p->Set("dailyAttendanceTimer", Value(g.NewArray(MemberType::String(), 0)));
    p->Set("PbFlowerDictionary", Value(g.NewDictionary(MemberType::Int32(), MemberType::Int32(), {})));
    p->Set("makeSeedDic", Value(g.NewDictionary(MemberType::Int32(), MemberType::Int32(),
                                                {{Value::Int32(101), Value::Int32(3)}})));
    // SandOfTime stays null.
    p->Set("TAStr", Value(g.NewList(MemberType::String(), {g.Str("install"), g.Str("Mia")})));
    // Built last, around the finished record; the tests pass it to Write as the root.
    holder = g.NewDictionary(MemberType::String(), MemberType::Class("PlayerVo", kLib),
                             {{g.Str("playerVo"), Value(p)}});
  }
};

// Lists integer keys in the order in which the dictionary's pairs are stored, without sorting, so
// that callers can check the order as well.
std::vector<int64_t> Keys(const Node* dict) {
  std::vector<int64_t> out;
  for (const auto& kv : dict->DictionaryPairs()) out.push_back(kv.first.AsInt64());
  return out;
}

TEST(RoundTrip, SaveLikeGraphKeepsValuesSharingOrderAndNulls) {
  SaveLike s;
  WriteResult w = Write(*s.holder);
  ASSERT_TRUE(w.ok()) << w.error;

  // The save file is the stream followed by zero bytes up to the buffer size.
  std::vector<uint8_t> file = w.bytes;
  // Doubling the size adds as many zero bytes as the stream is long. The reader has to stop at the
  // end record, and consumed must report the stream's length alone.
  file.resize(2 * w.bytes.size(), 0);
  ReadResult r = Read(file);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.consumed, w.bytes.size());

  auto pairs = r.graph.root()->DictionaryPairs();
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first.AsString(), "playerVo");
  const Node* p = pairs[0].second.node();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->className(), "PlayerVo");
  EXPECT_EQ(p->GetString("name"), "Mia");  // stored as <name>k__BackingField
  EXPECT_TRUE(p->Has(BackingField("name")));
  EXPECT_EQ(p->GetNode("level")->GetInt("EXP"), 40);
  EXPECT_EQ(p->GetInt64("StartTime"), 1700000000123);
  EXPECT_TRUE(p->GetBool("IsMusic"));
  EXPECT_EQ(Keys(p->GetNode("ItemDic")), (std::vector<int64_t>{1, 2, 3, 90, 4}));

  // Null stays null; the member is there.
  ASSERT_TRUE(p->Has("SandOfTime"));
  // Find gives a value that is null, while for an undeclared member Has is false; code that reads
  // saves can tell the two apart.
  EXPECT_TRUE(p->Find("SandOfTime")->IsNull());
  EXPECT_EQ(p->GetNode("dailyAttendanceTimer")->values().size(), 0u);

  // One record reached from two holders is one node.
  auto equip = p->GetNode("equip")->Items();
  // Asserted, not merely expected, since the lines below index into the list.
  ASSERT_EQ(equip.size(), 2u);
  auto byType = p->GetNode("typeByEquip")->DictionaryPairs();
  ASSERT_EQ(byType.size(), 1u);
  EXPECT_EQ(byType[0].first.AsInt(), 2);
  auto grouped = byType[0].second.node()->Items();
  ASSERT_EQ(grouped.size(), 2u);
  // These compare node addresses: grouped holds dress and hat where equip holds hat and dress, so
  // 0 pairs with 1. Two equal copies would fail.
  EXPECT_EQ(grouped[0].node(), equip[1].node());
  EXPECT_EQ(grouped[1].node(), equip[0].node());
  EXPECT_EQ(equip[0].node()->GetInt("type"), 3);
  // The second object of a class refers back to the first one's record;
  // equal texts are one string record.
  EXPECT_EQ(equip[0].node()->infoPtr(), equip[1].node()->infoPtr());
  EXPECT_EQ(equip[0].node()->Find("iconName")->node(), equip[1].node()->Find("iconName")->node());
  // "Mia" is both the player's name and the second text of the list, so sharing of strings reaches
  // across different members.
  EXPECT_EQ(p->Find("name")->node(), p->GetNode("TAStr")->Items()[1].node());

  // A never-used dictionary has no table and no pairs; a used one of the
  // same type is written with its own member list.
  const Node* unused = p->GetNode("PbFlowerDictionary");
  EXPECT_FALSE(unused->Has("KeyValuePairs"));
  EXPECT_EQ(unused->GetInt("HashSize"), 0);
  EXPECT_EQ(Keys(p->GetNode("makeSeedDic")), (std::vector<int64_t>{101}));
  // Both were filled and have the same key and value types, so they share one class record
  // although one has five pairs and the other has one.
  EXPECT_EQ(p->GetNode("makeSeedDic")->infoPtr(), p->GetNode("ItemDic")->infoPtr());
  // The comparer is a single object even between a used and an unused dictionary.
  EXPECT_EQ(p->GetNode("ItemDic")->GetNode("Comparer"), unused->GetNode("Comparer"));

  // Writing what was read gives the same stream.
  WriteResult again = Write(*r.graph.root());
  ASSERT_TRUE(again.ok()) << again.error;
  // Byte equality is stricter than equal values: object numbers, record order and sharing all have
  // to come out the same.
  EXPECT_EQ(again.bytes, w.bytes);
}

TEST(RoundTrip, MemberMissingFromAnOlderFileReadsAsAbsent) {
  Graph g;
  // The class is declared with level alone, as a file from before EXP was added would have it.
  Node* old = g.NewClass(MakeClassInfo("Plevel", kLib, {{"level", MemberType::Int32()}}));
  old->Set("level", Value::Int32(3));
  WriteResult w = Write(*old);
  ASSERT_TRUE(w.ok()) << w.error;
  ReadResult r = Read(w.bytes);
  ASSERT_TRUE(r.ok()) << r.error;
  Node* n = r.graph.root();
  EXPECT_EQ(n->GetInt("level"), 3);
  EXPECT_FALSE(n->Has("EXP"));
  // A getter on an absent member gives 0 or a null node instead of failing, so Has is needed to
  // tell absence from a stored 0.
  EXPECT_EQ(n->GetInt("EXP"), 0);
  EXPECT_EQ(n->GetNode("EXP"), nullptr);
  // Set does not add members: the class read from the file fixes which ones exist, and false
  // reports the refusal.
  EXPECT_FALSE(n->Set("EXP", Value::Int32(1)));
}

TEST(RoundTrip, WriterRefusesValuesThatDoNotFitTheirMembers) {
  Graph g;
  auto info = MakeClassInfo("C", kLib, {{"n", MemberType::Int32()}, {"s", MemberType::String()}});
  Node* c = g.NewClass(info);
  // The value 1 would fit in 32 bits, but the kind must match exactly. The error names class and
  // member, here C.n.
  c->Set("n", Value::Int64(1));
  EXPECT_NE(Write(*c).error.find("C.n"), std::string::npos);
  // Repaired first, so that the next error can only come from the string member.
  c->Set("n", Value::Int32(1));
  c->Set("s", Value(g.NewArray(MemberType::Int32(), 1)));
  EXPECT_NE(Write(*c).error.find("C.s"), std::string::npos);
  // Null is accepted for a string member, so the same object can now be written.
  c->Set("s", Value());
  EXPECT_TRUE(Write(*c).ok());
}

// ClassWithMembers / SystemClassWithMembers carry no member types: the
// reader takes them from the schema it is given.
TEST(Schemas, ClassesWithoutMemberTypesReadThroughASchema) {
  // Plevel is object 1 with the members level and tag, followed by their values: the bare integer
  // 9 and a nested record of class Sys, whose v is -5. Nothing in the stream says that 9 is a
  // 32-bit integer or that tag holds an object, so a reader without that knowledge cannot tell
  // where a value ends.
  const std::vector<uint8_t> stream = Bytes()
                                          .header()
                                          .u8(12).i32(2).str("Lib")
                                          .u8(3).i32(1).str("Plevel").i32(2).str("level").str("tag").i32(2)
                                          .i32(9)
                                          .u8(2).i32(3).str("Sys").i32(1).str("v")
                                          .i32(-5)
                                          .end()
                                          .b;
  // Without a schema the reader must stop and name the class, not guess at the layout.
  ReadResult none = Read(stream);
  EXPECT_NE(none.error.find("Plevel is stored without member types"), std::string::npos) << none.error;

  ReadOptions o;
  // Schemas are found by class name, and the nested class needs one of its own just as the outer
  // one does.
  o.AddSchema(MakeClassInfo("Plevel", "", {{"level", MemberType::Int32()}, {"tag", MemberType::Object()}}));
  o.AddSchema(MakeClassInfo("Sys", "", {{"v", MemberType::Int32()}}));
  ReadResult r = Read(stream, o);
  ASSERT_TRUE(r.ok()) << r.error;
  const Node* n = r.graph.root();
  EXPECT_EQ(n->info().library, "Lib");
  EXPECT_EQ(n->GetInt("level"), 9);
  EXPECT_EQ(n->GetNode("tag")->GetInt("v"), -5);
  EXPECT_TRUE(n->GetNode("tag")->info().system);
}

// Cuts three complete streams at every possible length. Each shorter prefix has to give an error
// and no root, so a partly read save can never pass for a whole one.
TEST(Hostile, EveryTruncationIsAnError) {
  SaveLike s;
  std::vector<std::vector<uint8_t>> streams = {Write(*s.holder).bytes,
                                              testutil::Fixture("binary_arrays.dat"),
                                              testutil::Fixture("dotnet_guid_array.bin")};
  // The loop needs streams that stop exactly at their last record: with bytes left after it, the
  // longest prefixes would read successfully and fail the test.
  streams[1].resize(704);
  for (const auto& full : streams) {
    for (size_t n = 0; n < full.size(); ++n) {
      // The span views the first n bytes without copying them, and n = 0 covers the empty stream.
      ReadResult r = Read(std::span<const uint8_t>(full.data(), n));
      ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
      EXPECT_EQ(r.graph.root(), nullptr);
    }
    // The whole stream must read, which shows that the failures above came from the cutting alone.
    EXPECT_TRUE(Read(full).ok());
  }
}

// Each case pairs a small damaged stream with a piece of the error it has to give, so a stream
// that fails for another reason is noticed too. No case may leave a root behind.
TEST(Hostile, CraftedStreamsGiveClearErrors) {
  // Every array has one element, which is the next array written inside it, 100000 levels deep. A
  // reader that recursed without a limit would run out of stack.
  auto deepInline = [] {
    Bytes b;
    b.header();
    for (int i = 1; i <= 100000; ++i) b.u8(16).i32(i).i32(1);
    return b.b;
  };
  // Here the records lie side by side and each array only refers to the next by number, from 1 to
  // 3000. The stream itself is not nested, so the depth shows only when the references are
  // followed, and needs its own check.
  auto deepChain = [] {
    Bytes b;
    b.header();
    for (int i = 1; i < 3000; ++i) b.u8(16).i32(i).i32(1).u8(9).i32(i + 1);
    return b.u8(16).i32(3000).i32(0).end().b;
  };
  // An array of 32 dimensions of 65536 each. Four of them already multiply to 2 to the 64th, which
  // wraps to 0 in 64 bits, so the size has to be checked before each multiplication or a huge
  // array would look empty.
  auto rankOverflow = [] {
    Bytes b;
    b.header().u8(7).i32(1).u8(2).i32(32);
    for (int i = 0; i < 32; ++i) b.i32(65536);
    return b.u8(0).u8(8).b;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // String lengths are stored seven bits to a byte, the top bit meaning that more follow. FF FF FF
  // FF 07 gives 28 one-bits and then 7 shifted by 28, or 2147483647, which is well formed but
  // longer than the stream. With FF as the fifth byte the prefix does not end where it must, so it
  // is bad in itself. Counts are checked against the remaining input in the same spirit: 1000
  // elements with almost no bytes left must fail before memory is set aside for them.
  const std::vector<Case> cases = {
      {"empty", {}, "stream ends early"},
      {"no header", Bytes().u8(6).b, "no header"},
      {"bad version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).b, "unsupported version"},
      {"huge string", Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).b,
       "beyond the end"},
      {"bad length prefix", Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).b,
       "bad string length"},
      {"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).b, "too many"},
      {"primitive array past the end", Bytes().header().u8(15).i32(1).i32(1000).u8(9).i32(0).b,
       "beyond the end"},
      {"null flood", Bytes().header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).b, "too many"},
      // What a few bytes make the reader hold is bounded by their number.
      {"small null flood", Bytes().header().u8(16).i32(1).i32(100000).u8(14).i32(100000).end().b, "too many"},
      {"rank overflow", rankOverflow(), "too large"},
      {"negative length", Bytes().header().u8(16).i32(1).i32(-1).b, "negative array length"},
      {"null run too long", Bytes().header().u8(16).i32(1).i32(2).u8(13).u8(3).b, "does not fit"},
      {"unresolved reference", Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(5).end().b, "unresolved"},
      {"duplicate id",
       Bytes().header().u8(16).i32(1).i32(2).u8(6).i32(2).str("a").u8(6).i32(2).str("b").end().b,
       "defined twice"},
      {"cycle", Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(1).end().b, "cycle"},
      {"wrong kind",
       Bytes().header().u8(17).i32(1).i32(1).u8(9).i32(2).u8(16).i32(2).i32(0).end().b,
       "reference to object 2 in a string member"},
      {"class in a string member", Bytes().header().u8(17).i32(1).i32(1).u8(16).i32(2).i32(0).end().b,
       "in a string member"},
      {"deep inline nesting", deepInline(), "nested too deeply"},
      {"deep reference chain", deepChain(), "nested too deeply"},
      {"remoting record", Bytes().header().u8(21).b, "unsupported record type 21"},
      {"unknown record", Bytes().header().u8(99).b, "unknown record type 99"},
      {"unknown class metadata", Bytes().header().u8(1).i32(1).i32(7).b, "unknown class"},
      {"unknown library", Bytes().header().u8(5).i32(1).str("C").i32(0).i32(9).end().b, "unknown library"},
      {"reference at top level", Bytes().header().u8(9).i32(1).b, "unexpected MemberReference"},
      {"missing root", Bytes().header(5).u8(6).i32(1).str("x").end().b, "root object 5 missing"},
      {"object id 0", Bytes().header().u8(6).i32(0).str("x").end().b, "object id 0"},
      {"boxed primitive in a string member",
       Bytes().header().u8(17).i32(1).i32(1).u8(8).u8(8).i32(1).end().b, "boxed primitive"},
      {"bad primitive type", Bytes().header().u8(15).i32(1).i32(1).u8(4).b, "bad primitive type"},
      {"bad char", Bytes().header().u8(15).i32(1).i32(1).u8(3).u8(0xFF).end().b, "bad UTF-8"},
  };
  for (const Case& c : cases) {
    ReadResult r = Read(c.bytes);
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.graph.root(), nullptr) << c.name;
    // Only part of the message is compared, so wording around it may change, but these phrases
    // have to stay.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
  }
}

TEST(Hostile, CyclesReadWhenAllowed) {
  // Array 1 has a single element that refers to array 1 itself. The same bytes are an error under
  // the default options, as the cycle case above shows.
  const auto bytes = Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(1).end().b;
  ReadOptions o;
  o.allowCycles = true;
  ReadResult r = Read(bytes, o);
  ASSERT_TRUE(r.ok()) << r.error;
  // The element must be the root node itself, not a copy of it.
  EXPECT_EQ(r.graph.root()->values()[0].node(), r.graph.root());
  WriteResult w = Write(*r.graph.root());  // the writer copes with cycles
  ASSERT_TRUE(w.ok()) << w.error;
  // The second visit to the array has to be written as a reference again, which both ends the
  // writing and gives back the same bytes.
  EXPECT_EQ(w.bytes, bytes);
}

}  // namespace
}  // namespace bw::nrbf
