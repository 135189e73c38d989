#pragma once
// MS-NRBF (.NET binary serialization) object model, reader and writer.
//
// A Graph owns every node (class objects, strings, arrays); values point at
// nodes, so an object reached twice is one shared node and cycles are safe.
//
// Writing:
//   bw::nrbf::Graph g;
//   auto lvl = bw::nrbf::MakeClassInfo("Plevel", kLib,
//       {{"level", MemberType::Int32()}, {"EXP", MemberType::Int32()}});
//   Node* p = g.NewClass(lvl);
//   p->Set("level", Value::Int32(1));
//   Node* list = g.NewList(MemberType::Class("UserEquipVo", kLib), {Value(equip)});
//   Node* dict = g.NewDictionary(MemberType::String(), MemberType::Class("PlayerVo", kLib),
//                                {{g.Str("playerVo"), Value(player)}});
//   Value e = g.Enum("Equipe", kLib, 3);          // an enumeration value (value__)
//   bw::nrbf::WriteResult w = bw::nrbf::Write(*dict);   // w.ok(), w.bytes
//
// Reading:
//   bw::nrbf::ReadResult r = bw::nrbf::Read(bytes);     // never throws
//   if (!r.ok()) log(r.error);
//   const Node* root = r.graph.root();
//   for (auto& [k, v] : root->DictionaryPairs()) ...   // k.AsString(), v.node()
//   player->Has("StartTime");        // false when an old file lacks the member
//   player->GetInt("guid");          // 0 when absent or null
//   player->GetInt("TAID") looks up "TAID", then "<TAID>k__BackingField".
//   for (const Value& v : node->Items()) ...            // List`1 / arrays
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class BinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The platform library that system classes live in.
inline constexpr std::string_view kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// "<name>k__BackingField": the stored name of an auto-property.
std::string BackingField(std::string_view property);

// Declared type of a member (or of array elements).
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className;                          // SystemClass, Class
  std::string library;                            // Class: full library name

  static MemberType Primitive(PrimitiveType p);
  static MemberType Boolean() { return Primitive(PrimitiveType::Boolean); }
  static MemberType Int32() { return Primitive(PrimitiveType::Int32); }
  static MemberType Int64() { return Primitive(PrimitiveType::Int64); }
  static MemberType Double() { return Primitive(PrimitiveType::Double); }
  static MemberType String();
  static MemberType Object();
  static MemberType StringArray();
  static MemberType ObjectArray();
  static MemberType PrimitiveArray(PrimitiveType p);
  static MemberType SystemClass(std::string name);
  static MemberType Class(std::string name, std::string library);

  // The member type of an array of this type (int -> int[], Point -> Point[]).
  MemberType ArrayOf() const;
  // Assembly-qualified .NET type name, as used in generic type arguments:
  // "System.Int32, mscorlib, ...", "UserEquipVo, <library>".
  std::string QualifiedName() const;

  bool operator==(const MemberType&) const = default;
};

// Class name, library and member list of a class record.
struct ClassInfo {
  std::string name;
  std::string library;  // empty for system classes
  bool system = false;
  bool valueType = false;  // written inline (negative object ids): enums, KeyValuePair
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // same length as memberNames

  // Index of the member named `name`, else of "<name>k__BackingField", else -1.
  int IndexOf(std::string_view name) const;
};
using ClassInfoPtr = std::shared_ptr<const ClassInfo>;

// A class of a library (library non-empty) or a system class (library empty).
ClassInfoPtr MakeClassInfo(std::string name, std::string library,
                           std::vector<std::pair<std::string, MemberType>> members,
                           bool valueType = false);

class Node;

// A member or array slot: null, an inline primitive, or a node.
class Value {
 public:
  enum class Kind : uint8_t { Null, Primitive, Node };

  Value() = default;
  explicit Value(Node* node) : kind_(node ? Kind::Node : Kind::Null), node_(node) {}

  static Value Null() { return {}; }
  static Value Boolean(bool v);
  static Value Byte(uint8_t v);
  static Value SByte(int8_t v);
  static Value Char(char32_t v);
  static Value Int16(int16_t v);
  static Value UInt16(uint16_t v);
  static Value Int32(int32_t v);
  static Value UInt32(uint32_t v);
  static Value Int64(int64_t v);
  static Value UInt64(uint64_t v);
  static Value Single(float v);
  static Value Double(double v);
  static Value Decimal(std::string text);  // decimal number as text
  static Value DateTime(uint64_t raw);      // ticks in bits 0-61, kind in 62-63
  static Value TimeSpan(int64_t ticks);
  // Raw primitive: `bits` holds the value's little-endian bytes zero-extended
  // (float/double as their IEEE bits).
  static Value Raw(PrimitiveType type, uint64_t bits);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsPrimitive() const { return kind_ == Kind::Primitive; }
  bool IsNode() const { return kind_ == Kind::Node; }
  PrimitiveType primitiveType() const { return type_; }
  uint64_t bits() const { return bits_; }
  const std::string& decimalText() const { return text_; }
  Node* node() const { return node_; }

  // Lenient conversions: null and non-numbers give 0/false; an enumeration
  // record gives its value__.
  int64_t AsInt64() const;
  int32_t AsInt() const { return static_cast<int32_t>(AsInt64()); }
  uint64_t AsUInt64() const;
  bool AsBool() const { return AsInt64() != 0; }
  double AsDouble() const;
  // The text of a string node; nullptr for null or non-strings.
  const std::string* AsStringPtr() const;
  std::string AsString() const;  // "" for null or non-strings

  bool operator==(const Value& o) const;  // same kind, same primitive, same node

 private:
  Kind kind_ = Kind::Null;
  PrimitiveType type_ = PrimitiveType::None;
  uint64_t bits_ = 0;
  Node* node_ = nullptr;
  std::string text_;  // Decimal only
};

enum class NodeKind : uint8_t { Class, String, Array };

struct ArrayShape {
  BinaryArrayType type = BinaryArrayType::Single;
  std::vector<int32_t> lengths{0};      // one per rank
  std::vector<int32_t> lowerBounds{0};  // one per rank
  MemberType element;
  int32_t rank() const { return static_cast<int32_t>(lengths.size()); }
};

class Node {
 public:
  NodeKind kind() const { return kind_; }
  bool IsClass() const { return kind_ == NodeKind::Class; }
  bool IsString() const { return kind_ == NodeKind::String; }
  bool IsArray() const { return kind_ == NodeKind::Array; }
  int32_t id() const { return id_; }  // object id in the stream it was read from

  // String
  const std::string& text() const { return text_; }

  // Class
  const ClassInfo& info() const { return *info_; }
  const ClassInfoPtr& infoPtr() const { return info_; }
  const std::string& className() const;  // "" for non-classes
  bool Has(std::string_view member) const { return Find(member) != nullptr; }
  const Value* Find(std::string_view member) const;  // nullptr when absent
  Value* Find(std::string_view member);
  bool Set(std::string_view member, Value v);  // false when no such member
  int32_t GetInt(std::string_view member) const;
  int64_t GetInt64(std::string_view member) const;
  bool GetBool(std::string_view member) const;
  double GetDouble(std::string_view member) const;
  std::string GetString(std::string_view member) const;  // "" when absent or null
  const std::string* GetStringPtr(std::string_view member) const;  // nullptr when absent/null
  Node* GetNode(std::string_view member) const;  // nullptr when absent or null
  bool IsEnum() const;        // a class with the single member value__
  int32_t EnumValue() const;  // value__

  // Class member values (in member order) or array elements (row-major).
  std::vector<Value>& values() { return values_; }
  const std::vector<Value>& values() const { return values_; }

  // Array
  const ArrayShape& shape() const { return shape_; }

  // Collections. Items(): an array's elements, or the first _size elements
  // of a List`1/ArrayList's _items; empty for anything else.
  std::span<const Value> Items() const;
  // A Dictionary`2's pairs in stored order; empty for anything else.
  std::vector<std::pair<Value, Value>> DictionaryPairs() const;
  bool IsList() const;        // has _items/_size
  bool IsDictionary() const;  // has Version/Comparer/HashSize

 private:
  friend class Graph;
  friend class Reader;
  NodeKind kind_ = NodeKind::Class;
  int32_t id_ = 0;
  std::string text_;
  ClassInfoPtr info_;
  ArrayShape shape_;
  std::vector<Value> values_;
};

// Options for Graph::NewDictionary. -1 means "as .NET would after adding the
// pairs one by one to a dictionary made without a capacity".
struct DictionaryOptions {
  int32_t version = -1;   // default: number of pairs
  int32_t hashSize = -1;  // default: 0 when empty, else the bucket count
};

// Owner of nodes. Movable, not copyable.
class Graph {
 public:
  Graph();
  ~Graph();
  Graph(Graph&&) noexcept;
  Graph& operator=(Graph&&) noexcept;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  Node* root() const { return root_; }
  void setRoot(Node* n) { root_ = n; }
  size_t size() const { return nodes_.size(); }

  Node* NewString(std::string text);
  Value Str(std::string text) { return Value(NewString(std::move(text))); }
  Node* NewClass(ClassInfoPtr info);  // every member null
  // Array with elements null (or zero for primitive elements).
  Node* NewArray(ArrayShape shape);
  Node* NewArray(MemberType element, size_t length);

  // An enumeration value: a value-type record of `name` with value__.
  Value Enum(const std::string& name, const std::string& library, int32_t value);

  // System.Collections.Generic.List`1 with members _items (an array of
  // `capacity` elements, default as grown by Add: 0, 4, 8, 16...), _size
  // and _version (default: number of items). Empty lists of one element
  // type share one empty _items array, as .NET does.
  Node* NewList(const MemberType& element, std::vector<Value> items, int32_t capacity = -1,
                int32_t version = -1);
  // System.Collections.Generic.Dictionary`2 with Version, Comparer (the
  // default comparer for the key type, one shared node per key type),
  // HashSize and, unless HashSize is 0, KeyValuePairs.
  Node* NewDictionary(const MemberType& key, const MemberType& value,
                      std::vector<std::pair<Value, Value>> pairs, DictionaryOptions opt = {});

  // .NET type names of the collections above.
  static std::string ListTypeName(const MemberType& element);
  static std::string DictionaryTypeName(const MemberType& key, const MemberType& value);
  static std::string PairTypeName(const MemberType& key, const MemberType& value);
  // Bucket count of a .NET Dictionary after `count` additions (0 for 0).
  static int32_t DictionaryHashSize(int32_t count);
  // Length of a List`1's _items after `count` additions (0, 4, 8, 16...).
  static int32_t ListCapacity(int32_t count);

  // The class records of the collections above, for code that writes them
  // with a StreamWriter. Each call makes a new ClassInfo: keep it.
  static ClassInfoPtr ListClass(const MemberType& element);
  // With the member KeyValuePairs, or without it (a dictionary whose
  // HashSize is 0).
  static ClassInfoPtr DictionaryClass(const MemberType& key, const MemberType& value, bool withPairs);
  static ClassInfoPtr PairClass(const MemberType& key, const MemberType& value);  // a value type
  static ClassInfoPtr ComparerClass(const MemberType& key);  // the default comparer, no members
  // The element type of a dictionary's KeyValuePairs array.
  static MemberType PairArrayElement(const MemberType& key, const MemberType& value);

 private:
  friend class Reader;
  Node* Adopt(std::unique_ptr<Node> n);
  std::vector<std::unique_ptr<Node>> nodes_;
  Node* root_ = nullptr;
  std::map<std::string, Node*> shared_;  // comparers and empty arrays by type name
  std::map<std::string, ClassInfoPtr> infos_;  // class infos made by the builders
};

struct ReadOptions {
  // Member types for classes stored without them (ClassWithMembers,
  // SystemClassWithMembers), by class name. Members are matched by name.
  std::map<std::string, ClassInfoPtr, std::less<>> schemas;
  size_t maxDepth = 256;              // nesting of inline records
  size_t maxSlots = size_t{1} << 22;  // total members + array elements
  // ... and at most this many per byte of input (plus a few thousand), so
  // that what a stream makes a reader allocate is bounded by its size
  // (runs of nulls let a few bytes stand for many elements).
  size_t slotsPerByte = 16;
  // By default a graph with a reference cycle, or a chain of references
  // deeper than maxDepth, is refused, so code may walk the result
  // recursively.
  bool allowCycles = false;
  void AddSchema(ClassInfoPtr info);
};

struct ReadResult {
  Graph graph;                      // graph.root() is the root object
  std::string error;                // empty on success
  size_t consumed = 0;              // bytes up to and including MessageEnd
  std::vector<RecordType> records;  // record types in stream order
  bool ok() const { return error.empty(); }
};

// The records of one stream, read one by one: the reading side of
// StreamWriter, for code that decodes straight into its own object model
// (Read builds a Graph with it). The caller knows what stands where: it
// asks for the next record at the top level and where a member or element
// of a type other than a primitive stands, and for primitive values by type
// where they stand. Lengths are checked against the bytes left, the members
// and elements of all records together against a budget bounded by the
// input's size, and every fault becomes an error (first one kept, with its
// offset); nothing throws.
//
//   bw::nrbf::StreamReader r(bytes);
//   int32_t root;
//   StreamReader::Record rec;
//   if (!r.Header(root)) ...
//   while (r.Next(rec) && rec.type != RecordType::MessageEnd) {
//     // a class record: rec.info's members follow, in member order:
//     //   primitives through r.Int32(x) ..., others through r.Next(rec)
//   }
//   r.Finish();  // every library named was defined
class StreamReader {
 public:
  struct Record {
    RecordType type = RecordType::MessageEnd;
    // Object records: the object's id (value types: negative).
    // MemberReference: the id referred to.
    int32_t id = 0;
    // Class records (ClassWithId: the class record it names) and the
    // number of that class record in this stream (0, 1, ...).
    const ClassInfo* info = nullptr;
    int32_t classIndex = -1;
    // Array records. The library of a Class element is resolved once the
    // stream is read: see elementLibrary and LibraryName.
    ArrayShape shape;
    size_t length = 0;  // all elements, row-major
    int32_t elementLibrary = 0;
    std::string_view text;  // BinaryObjectString: the text, in the input
    uint32_t nulls = 0;     // ObjectNull: 1; ObjectNullMultiple(256): the count
    Value primitive;        // MemberPrimitiveTyped
  };

  explicit StreamReader(std::span<const uint8_t> in, const ReadOptions& options = {});
  ~StreamReader();
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  // SerializedStreamHeader (version 1.0); the root object's id.
  bool Header(int32_t& rootId);
  // The next record, BinaryLibrary records taken on the way. An array
  // record's elements and a class record's members follow it. Records
  // that only stand in members and elements (ObjectNull, ObjectNullMultiple,
  // MemberReference, MemberPrimitiveTyped) are returned wherever they
  // stand: the caller refuses them where they do not belong.
  bool Next(Record& r);

  // Primitive members and elements.
  bool Int32(int32_t& v) {
    v = 0;
    if (Left() < 4) return Short();
    v = static_cast<int32_t>(Load(4));
    return true;
  }
  bool Int64(int64_t& v) {
    v = 0;
    if (Left() < 8) return Short();
    v = static_cast<int64_t>(Load(8));
    return true;
  }
  bool Boolean(bool& v) {
    v = false;
    if (Left() < 1) return Short();
    v = in_[pos_++] != 0;
    return true;
  }
  bool Primitive(PrimitiveType t, Value& v);

  // After MessageEnd: every library that a record named was defined, and
  // class infos carry their library names.
  bool Finish();

  // Records an error (the first one is kept) and returns false.
  bool Fail(const std::string& msg);
  // Adds to the error recorded, where the caller knows more.
  void AppendToError(const std::string& more) { error_ += more; }
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }
  size_t position() const { return pos_; }
  size_t size() const { return in_.size(); }
  // The class record numbered `index` (Record::classIndex).
  const ClassInfoPtr& ClassAt(int32_t index) const { return infos_[static_cast<size_t>(index)]; }
  // The name of a library once defined; nullptr before.
  const std::string* LibraryName(int32_t id) const;
  // Every record type read, in order, when set.
  std::vector<RecordType>* recordLog = nullptr;

 private:
  struct Libs;
  size_t Left() const { return in_.size() - pos_; }
  bool Short() { return Fail("stream ends early"); }
  uint64_t Load(int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{in_[pos_ + static_cast<size_t>(i)]} << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  bool U8(uint8_t& v);
  bool I32(int32_t& v) { return Int32(v); }
  bool Count(int32_t& v, const char* what);
  bool Str(std::string_view& s);
  bool Str(std::string& s);
  bool Budget(size_t n);
  bool PrimType(PrimitiveType& t);
  bool BinType(MemberType& t);
  bool TypeInfo(MemberType& t, int32_t& lib);
  bool Library();
  bool ClassRecord(Record& r);
  bool ArrayRecord(Record& r);
  int32_t ClassIndexOf(int32_t id) const;

  std::span<const uint8_t> in_;
  const ReadOptions& opt_;
  size_t pos_ = 0;
  size_t slots_ = 0;
  size_t slotLimit_ = 0;
  std::string error_;
  std::vector<ClassInfoPtr> infos_;
  std::vector<int32_t> classByDenseId_;  // class records by id, for small positive ids
  std::map<int32_t, int32_t> classBySparseId_;
  std::unique_ptr<Libs> libs_;
};

// Decodes one stream; stops at MessageEnd and ignores what follows.
// Never throws: bad input gives a result with an error message.
ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options = {});

struct WriteResult {
  std::vector<uint8_t> bytes;  // the stream, header to MessageEnd
  std::string error;           // empty on success
  bool ok() const { return error.empty(); }
};

// Encodes the graph reachable from `root` as BinaryFormatter does.
WriteResult Write(const Node& root);

// The records of one stream, written one by one in the order the caller
// chooses: Write lays out a Graph with it, and code with its own object
// model can stream from that model without building a Graph. It keeps
// BinaryFormatter's conventions:
// - one id counter for objects and libraries (NewId); the root object
//   takes the first id, 1;
// - a library record before the first record that names the library;
// - the first record of a class name carries its member names and types,
//   and later objects of the class with the same member list refer to it
//   (ClassWithId);
// - each text is written once (Text) and referred to after.
// What it does not do is lay out the graph: the caller writes the records
// breadth first as BinaryFormatter does (an object met in a member gets its
// id there, a Reference, and its record later; texts and value types are
// written inline where met, value types under negative ids).
//
//   std::vector<uint8_t> out;
//   bw::nrbf::StreamWriter w(out);
//   w.Header();
//   w.BeginClass(info, w.NewId());   // then each member value, in order:
//   w.Int32(7);
//   w.Text("name");
//   w.Reference(id);                 // an object whose record comes later
//   w.End();                         // out holds the stream, if w.ok()
//
// Class infos are told apart by address first (the writer keeps each one
// it is given alive until it is destroyed): one ClassInfoPtr per class is
// the fast way, though infos made per object give the same bytes. The
// tables of the last writer on a thread are kept for the next one, so a
// stream written again and again allocates little.
class StreamWriter {
 public:
  // Writes into out, from its start; out holds the stream once End() is
  // called (until then its length is the writer's business).
  explicit StreamWriter(std::vector<uint8_t>& out);
  ~StreamWriter();
  StreamWriter(const StreamWriter&) = delete;
  StreamWriter& operator=(const StreamWriter&) = delete;

  // SerializedStreamHeader: root id 1, header id -1, version 1.0.
  void Header();
  // MessageEnd, and out cut to the stream's length.
  void End();
  // The next id of the counter that objects and libraries share.
  int32_t NewId() { return ++counter_; }

  // Opens the record of a class object; its member values follow, one per
  // member in member order. Value types written inline take negative ids.
  void BeginClass(const ClassInfoPtr& info, int32_t id);
  // Opens the record of an array; its elements follow (row-major), runs of
  // nulls as Nulls(), primitive elements by their bytes alone.
  void BeginArray(const ArrayShape& shape, int32_t id);
  // A single-dimensional array starting at 0.
  void BeginArray(const MemberType& element, int32_t length, int32_t id);
  // A string object record (a string met in a member is written by Text).
  void StringObject(int32_t id, std::string_view text);

  // The id of an object of the caller's own model, told apart by its
  // address and a kind (objects of two kinds may share an address, as a
  // record and its first member do). The first time, the id is new and
  // `fresh` is set: the caller has the object's record still to write.
  int32_t ObjectId(const void* object, const void* kind, bool& fresh);

  // ---- member and element values ----
  // Primitive members and elements, as their bytes alone.
  void Int32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }
  void Int64(int64_t v) { Le(static_cast<uint64_t>(v), 8); }
  void Boolean(bool v) { *Room(1) = v ? 1 : 0; }
  // The bytes of v in its own primitive type; false (and error set) when v
  // is no primitive or cannot be stored.
  bool Primitive(const Value& v);
  // A primitive standing in a member of type object (MemberPrimitiveTyped).
  bool PrimitiveTyped(const Value& v);
  void Null() { *Room(1) = static_cast<uint8_t>(RecordType::ObjectNull); }
  // A run of nulls in an array as one record (nothing for 0).
  void Nulls(size_t count);
  void Reference(int32_t id) {
    uint8_t* p = Room(5);
    p[0] = static_cast<uint8_t>(RecordType::MemberReference);
    Store(p + 1, static_cast<uint32_t>(id), 4);
  }
  // A string in a member or element: its record with a new id the first
  // time the text is met, a reference to that record after.
  void Text(std::string_view text);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t size() const { return n_; }  // bytes written so far

 private:
  struct State;
  uint8_t* Room(size_t k) {
    if (out_.size() - n_ < k) Grow(k);
    uint8_t* p = out_.data() + n_;
    n_ += k;
    return p;
  }
  static void Store(uint8_t* p, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void Le(uint64_t v, int bytes) { Store(Room(static_cast<size_t>(bytes)), v, bytes); }
  void Grow(size_t k);
  void Bytes(const void* p, size_t k);
  void Str(std::string_view s);  // length-prefixed
  void Rec(RecordType t) { *Room(1) = static_cast<uint8_t>(t); }
  int32_t Library(const std::string& name);
  void TypeInfo(const MemberType& t);
  void Fail(std::string msg);

  std::vector<uint8_t>& out_;
  size_t n_ = 0;
  int32_t counter_ = 0;
  std::unique_ptr<State> state_;
  std::string error_;
};

const char* RecordTypeName(RecordType t);

}  // namespace bw::nrbf
