// Object model of the MS-NRBF codec: member types, values, nodes and the
// builders for the .NET collection classes.
#include <algorithm>
#include <cstring>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"
#include "engine/serial/NrbfHashSize.h"

namespace bw::nrbf {

namespace {

// Represents a serialized .NET object graph in memory and builds such graphs from C++ values. A
// Value holds raw bits, text or a pointer to a Node; a Node holds a string, or class members or
// array elements as Values; the Graph owns the Nodes, so pointers between them carry no ownership.
// Class nodes share a ClassInfo giving member names and types in slot order, and lookups by name
// turn into an index into the node's values. The collection builders write slots by position, so
// their indexes must match the member order in ListClass, DictionaryClass and PairClass.
const char* SystemPrimitiveName(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    case PrimitiveType::String: return "System.String";
    default: return "System.Object";
  }
}

// TimeSpan counts as signed because its ticks are an int64_t. The conversions in Value use this to
// choose between sign extension and taking the bits as they are.
bool IsSigned(PrimitiveType p) {
  return p == PrimitiveType::SByte || p == PrimitiveType::Int16 || p == PrimitiveType::Int32 ||
         p == PrimitiveType::Int64 || p == PrimitiveType::TimeSpan;
}

// Meant for types that IsSigned accepts: Int64 and TimeSpan take the default of 8, and so would an
// unsigned type, whatever its real width.
int ByteWidth(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16: return 2;
    case PrimitiveType::Int32: return 4;
    default: return 8;
  }
}

bool IsPrime(int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  // Even numbers are settled above, so odd divisors up to the square root suffice. The 64-bit
  // divisor keeps d * d from overflowing for candidates near INT32_MAX.
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

}  // namespace

// .NET's HashHelpers.GetPrime.
int32_t HashPrime(int64_t min) {
  static const int32_t kPrimes[] = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
      89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
      631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
      4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
      25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
      156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
      968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
      5999471, 7199369};
  // The table is in ascending order, so the first match is the smallest entry that is large
  // enough: 0 gives 3, 10 gives 11 and 14 gives 17.
  for (int32_t p : kPrimes)
    if (p >= min) return p;
  // Past the table, odd numbers are tried from min upwards; min | 1 turns an even start into the
  // next odd number. A prime that is one more than a multiple of 101 is passed over, as in .NET,
  // so the sizes agree with those a real dictionary would have.
  for (int64_t i = min | 1; i < INT32_MAX; i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return static_cast<int32_t>(i);
  return static_cast<int32_t>(min);
}

// Builds the name the C# compiler gives the field behind an auto-property: "Id" becomes
// "<Id>k__BackingField". ClassInfo::IndexOf recognises the same pattern when given the bare
// property name.
std::string BackingField(std::string_view property) {
  std::string s = "<";
  s += property;
  s += ">k__BackingField";
  return s;
}

// ---- MemberType ----

MemberType MemberType::Primitive(PrimitiveType p) {
  MemberType t;
  t.binary = BinaryType::Primitive;
  t.primitive = p;
  return t;
}
MemberType MemberType::String() {
  MemberType t;
  t.binary = BinaryType::String;
  return t;
}
MemberType MemberType::Object() { return MemberType{}; }
MemberType MemberType::StringArray() {
  MemberType t;
  t.binary = BinaryType::StringArray;
  return t;
}
MemberType MemberType::ObjectArray() {
  MemberType t;
  t.binary = BinaryType::ObjectArray;
  return t;
}
MemberType MemberType::PrimitiveArray(PrimitiveType p) {
  MemberType t;
  t.binary = BinaryType::PrimitiveArray;
  t.primitive = p;
  return t;
}
MemberType MemberType::SystemClass(std::string name) {
  MemberType t;
  t.binary = BinaryType::SystemClass;
  t.className = std::move(name);
  return t;
}
MemberType MemberType::Class(std::string name, std::string library) {
  MemberType t;
  t.binary = BinaryType::Class;
  t.className = std::move(name);
  t.library = std::move(library);
  return t;
}

// The type of a one-dimensional array with this element type. Primitive, string and object
// elements have array types of their own in the format; other arrays are named as classes with
// "[]" added. A Class keeps its library, so an element "Foo" from library L becomes "Foo[]" from
// L, while an array of Int32 arrays becomes the system class "System.Int32[][]".
MemberType MemberType::ArrayOf() const {
  switch (binary) {
    case BinaryType::Primitive: return PrimitiveArray(primitive);
    case BinaryType::String: return StringArray();
    case BinaryType::Object: return ObjectArray();
    case BinaryType::Class: return Class(className + "[]", library);
    case BinaryType::SystemClass: return SystemClass(className + "[]");
    case BinaryType::ObjectArray: return SystemClass("System.Object[][]");
    case BinaryType::StringArray: return SystemClass("System.String[][]");
    case BinaryType::PrimitiveArray:
      return SystemClass(std::string(SystemPrimitiveName(primitive)) + "[][]");
  }
  return ObjectArray();
}

// The name with its assembly, as needed inside generic type names. A Class returns early with its
// own library; the other kinds end up with kMscorlib appended.
std::string MemberType::QualifiedName() const {
  std::string base;
  switch (binary) {
    case BinaryType::Primitive: base = SystemPrimitiveName(primitive); break;
    case BinaryType::String: base = "System.String"; break;
    case BinaryType::Object: base = "System.Object"; break;
    case BinaryType::SystemClass: base = className; break;
    case BinaryType::Class: return className + ", " + library;
    case BinaryType::ObjectArray: base = "System.Object[]"; break;
    case BinaryType::StringArray: base = "System.String[]"; break;
    case BinaryType::PrimitiveArray: base = std::string(SystemPrimitiveName(primitive)) + "[]"; break;
  }
  return base + ", " + std::string(kMscorlib);
}

// ---- ClassInfo ----

int ClassInfo::IndexOf(std::string_view n) const {
  // Exact names are tried over the whole list before backing fields, so a field really called "Id"
  // wins over the auto-property "Id" even if it comes later.
  for (size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == n) return static_cast<int>(i);
  const size_t want = n.size() + 17;  // "<" n ">k__BackingField"
  for (size_t i = 0; i < memberNames.size(); ++i) {
    const std::string& m = memberNames[i];
    // The size test comes first, so that front() and the two compares work on a string known to be
    // long enough. For "Id" the wanted size is 2 + 17 = 19, the length of "<Id>k__BackingField".
    if (m.size() == want && m.front() == '<' && m.compare(1, n.size(), n) == 0 &&
        m.compare(1 + n.size(), std::string::npos, ">k__BackingField") == 0)
      return static_cast<int>(i);
  }
  return -1;
}

// An empty library name marks a system class. The members keep their given order, which becomes
// the slot order of each node built from this layout.
ClassInfoPtr MakeClassInfo(std::string name, std::string library,
                           std::vector<std::pair<std::string, MemberType>> members,
                           bool valueType) {
  auto info = std::make_shared<ClassInfo>();
  info->name = std::move(name);
  // Must be read before the next line moves the string away.
  info->system = library.empty();
  info->library = std::move(library);
  info->valueType = valueType;
  for (auto& [n, t] : members) {
    info->memberNames.push_back(std::move(n));
    info->memberTypes.push_back(std::move(t));
  }
  return info;
}

// ---- Value ----

Value Value::Raw(PrimitiveType type, uint64_t bits) {
  Value v;
  v.kind_ = Kind::Primitive;
  v.type_ = type;
  v.bits_ = bits;
  return v;
}
Value Value::Boolean(bool b) { return Raw(PrimitiveType::Boolean, b ? 1 : 0); }
Value Value::Byte(uint8_t b) { return Raw(PrimitiveType::Byte, b); }
// Signed values go through the unsigned type of their own width, so the upper bits stay zero:
// SByte -1 is stored as 0xFF and not as 64 set bits. AsInt64 restores the sign, and operator==
// compares these stored bits.
Value Value::SByte(int8_t b) { return Raw(PrimitiveType::SByte, static_cast<uint8_t>(b)); }
Value Value::Char(char32_t c) { return Raw(PrimitiveType::Char, c); }
Value Value::Int16(int16_t x) { return Raw(PrimitiveType::Int16, static_cast<uint16_t>(x)); }
Value Value::UInt16(uint16_t x) { return Raw(PrimitiveType::UInt16, x); }
Value Value::Int32(int32_t x) { return Raw(PrimitiveType::Int32, static_cast<uint32_t>(x)); }
Value Value::UInt32(uint32_t x) { return Raw(PrimitiveType::UInt32, x); }
Value Value::Int64(int64_t x) { return Raw(PrimitiveType::Int64, static_cast<uint64_t>(x)); }
Value Value::UInt64(uint64_t x) { return Raw(PrimitiveType::UInt64, x); }
// The float's bit pattern is kept, not its numeric value, so it can be given back exactly; memcpy
// is the defined way to reinterpret it.
Value Value::Single(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return Raw(PrimitiveType::Single, b);
}
Value Value::Double(double d) {
  uint64_t b;
  std::memcpy(&b, &d, 8);
  return Raw(PrimitiveType::Double, b);
}
// A decimal is carried as its text, and the bits stay 0. The numeric accessors therefore give 0
// for it, whatever the text says.
Value Value::Decimal(std::string text) {
  Value v = Raw(PrimitiveType::Decimal, 0);
  v.text_ = std::move(text);
  return v;
}
Value Value::DateTime(uint64_t raw) { return Raw(PrimitiveType::DateTime, raw); }
Value Value::TimeSpan(int64_t ticks) {
  return Raw(PrimitiveType::TimeSpan, static_cast<uint64_t>(ticks));
}

// Integer view of a value. An enum node yields its number; null, other nodes and decimals yield 0.
// This and AsStringPtr dereference node_ on the strength of the kind alone, so a value of kind
// Node must carry a pointer.
int64_t Value::AsInt64() const {
  if (kind_ == Kind::Node) return node_->IsEnum() ? node_->EnumValue() : 0;
  if (kind_ != Kind::Primitive) return 0;
  switch (type_) {
    case PrimitiveType::Single:
    case PrimitiveType::Double: {
      const double d = AsDouble();
      // Converting a double outside the int64_t range is undefined in C++, so the limits sit just
      // inside 2^63. The negated form also catches NaN, for which both comparisons are false.
      if (!(d > -9.2e18 && d < 9.2e18)) return 0;
      return static_cast<int64_t>(d);
    }
    case PrimitiveType::Decimal: return 0;
    default: break;
  }
  if (IsSigned(type_)) {
    const int w = ByteWidth(type_);
    if (w == 8) return static_cast<int64_t>(bits_);
    // Sign extension: the value's top bit is moved to bit 63 and shifted back arithmetically.
    // Int16 -2 is stored as 0xFFFE; shifted by 48 each way it becomes -2 again. Without this it
    // would read as 65534.
    const int shift = 64 - 8 * w;
    return static_cast<int64_t>(bits_ << shift) >> shift;
  }
  return static_cast<int64_t>(bits_);
}

uint64_t Value::AsUInt64() const {
  if (kind_ == Kind::Primitive && !IsSigned(type_) && type_ != PrimitiveType::Single &&
      type_ != PrimitiveType::Double && type_ != PrimitiveType::Decimal)
    return bits_;
  return static_cast<uint64_t>(AsInt64());
}

// Calls AsInt64 for what is left at the end, while AsInt64 calls back here for Single and Double.
// Those two return before that last line, so the calls cannot go round in a circle.
double Value::AsDouble() const {
  if (kind_ == Kind::Primitive && type_ == PrimitiveType::Double) {
    double d;
    std::memcpy(&d, &bits_, 8);
    return d;
  }
  if (kind_ == Kind::Primitive && type_ == PrimitiveType::Single) {
    const uint32_t b = static_cast<uint32_t>(bits_);
    float f;
    std::memcpy(&f, &b, 4);
    return f;
  }
  // Unsigned values are converted from the raw bits, because a UInt64 of 2^63 or more would turn
  // negative on the way through AsInt64.
  if (kind_ == Kind::Primitive && !IsSigned(type_) && type_ != PrimitiveType::Decimal)
    return static_cast<double>(bits_);
  return static_cast<double>(AsInt64());
}

// The pointer refers to the node's own text, so it is good only while that node lives and its text
// is unchanged. AsString returns a copy instead.
const std::string* Value::AsStringPtr() const {
  return kind_ == Kind::Node && node_->IsString() ? &node_->text() : nullptr;
}

std::string Value::AsString() const {
  const std::string* s = AsStringPtr();
  return s ? *s : std::string();
}

// Compares representation, not meaning. Nodes are equal only if they are the same object, so two
// string nodes with the same text differ; 0.0 and -0.0 differ by their sign bit, and decimals
// compare as text.
bool Value::operator==(const Value& o) const {
  return kind_ == o.kind_ && type_ == o.type_ && bits_ == o.bits_ && node_ == o.node_ &&
         text_ == o.text_;
}

// ---- Node ----

const std::string& Node::className() const {
  // A static string, so that a reference can be returned for nodes without a class.
  static const std::string empty;
  return kind_ == NodeKind::Class && info_ ? info_->name : empty;
}

// Returns null for nodes that are not classes, for unknown members, and for an index past the
// stored values. The pointer refers into the node's values, so resizing them would invalidate it.
const Value* Node::Find(std::string_view member) const {
  if (kind_ != NodeKind::Class || !info_) return nullptr;
  const int i = info_->IndexOf(member);
  return i < 0 || static_cast<size_t>(i) >= values_.size() ? nullptr : &values_[i];
}

Value* Node::Find(std::string_view member) {
  return const_cast<Value*>(static_cast<const Node*>(this)->Find(member));
}

// Replaces an existing member and returns false if there is none; it does not add members. The
// value is stored as given, whatever type the member declares, so matching the two is up to the
// caller.
bool Node::Set(std::string_view member, Value v) {
  Value* slot = Find(member);
  if (!slot) return false;
  *slot = std::move(v);
  return true;
}

// The getters below share this pattern: a missing member reads as zero, false, empty or null. A
// caller that must tell a missing member from a stored zero has to use Find.
int32_t Node::GetInt(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsInt() : 0;
}
int64_t Node::GetInt64(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsInt64() : 0;
}
bool Node::GetBool(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsBool() : false;
}
double Node::GetDouble(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsDouble() : 0.0;
}
std::string Node::GetString(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsString() : std::string();
}
const std::string* Node::GetStringPtr(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->AsStringPtr() : nullptr;
}
Node* Node::GetNode(std::string_view m) const {
  const Value* v = Find(m);
  return v ? v->node() : nullptr;
}

// Recognises an enum by its shape, a single primitive member called value__, whatever the class
// name. The primitive test also means that EnumValue reads a plain number, which keeps AsInt64 and
// EnumValue from recursing into each other.
bool Node::IsEnum() const {
  return kind_ == NodeKind::Class && info_ && info_->memberNames.size() == 1 &&
         info_->memberNames[0] == "value__" && values_.size() == 1 && values_[0].IsPrimitive();
}

int32_t Node::EnumValue() const { return IsEnum() ? values_[0].AsInt() : 0; }

bool Node::IsList() const {
  return kind_ == NodeKind::Class && info_ && info_->IndexOf("_items") >= 0 &&
         info_->IndexOf("_size") >= 0;
}

// KeyValuePairs is not required here, because a dictionary with a HashSize of 0 is stored without
// it. DictionaryPairs then finds no array and returns an empty result.
bool Node::IsDictionary() const {
  return kind_ == NodeKind::Class && info_ && info_->IndexOf("Version") >= 0 &&
         info_->IndexOf("Comparer") >= 0 && info_->IndexOf("HashSize") >= 0;
}

// An array gives its whole storage, with several dimensions laid out flat; a list gives just the
// used part of its backing array. The span points into that node and is good until its values are
// resized.
std::span<const Value> Node::Items() const {
  if (kind_ == NodeKind::Array) return values_;
  if (!IsList()) return {};
  const Node* items = GetNode("_items");
  if (!items || !items->IsArray()) return {};
  const int64_t size = GetInt64("_size");
  // The stored size is clamped to the array: 5 of 8 slots gives 5 items, a size of 12 over 8 slots
  // gives 8, and a negative size gives none.
  const size_t n = size <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(size), items->values_.size());
  return std::span<const Value>(items->values_.data(), n);
}

std::vector<std::pair<Value, Value>> Node::DictionaryPairs() const {
  std::vector<std::pair<Value, Value>> out;
  if (!IsDictionary()) return out;
  const Node* pairs = GetNode("KeyValuePairs");
  if (!pairs || !pairs->IsArray()) return out;
  out.reserve(pairs->values_.size());
  for (const Value& p : pairs->values_) {
    const Node* kv = p.node();
    // Elements that are null or not classes are skipped, so the result can be shorter than the
    // array. A pair lacking its key or value member is kept, with null in that place.
    if (!kv || !kv->IsClass()) continue;
    const Value* k = kv->Find("key");
    const Value* v = kv->Find("value");
    out.emplace_back(k ? *k : Value(), v ? *v : Value());
  }
  return out;
}

// ---- Graph ----

Graph::Graph() = default;
Graph::~Graph() = default;
Graph::Graph(Graph&&) noexcept = default;
Graph& Graph::operator=(Graph&&) noexcept = default;

// Takes ownership and hands back a plain pointer. Nodes live on the heap behind unique_ptr, so
// earlier pointers stay valid as the list grows.
Node* Graph::Adopt(std::unique_ptr<Node> n) {
  nodes_.push_back(std::move(n));
  return nodes_.back().get();
}

Node* Graph::NewString(std::string text) {
  auto n = std::make_unique<Node>();
  n->kind_ = NodeKind::String;
  n->text_ = std::move(text);
  return Adopt(std::move(n));
}

Node* Graph::NewClass(ClassInfoPtr info) {
  auto n = std::make_unique<Node>();
  n->kind_ = NodeKind::Class;
  n->values_.resize(info->memberNames.size());
  // Primitive members start as a typed zero, because a null Value cannot stand for a primitive;
  // the other members start as null. This loop reads info, so it must run before info is moved
  // into the node.
  for (size_t i = 0; i < info->memberTypes.size() && i < n->values_.size(); ++i)
    if (info->memberTypes[i].binary == BinaryType::Primitive)
      n->values_[i] = Value::Raw(info->memberTypes[i].primitive, 0);
  n->info_ = std::move(info);
  return Adopt(std::move(n));
}

Node* Graph::NewArray(ArrayShape shape) {
  auto n = std::make_unique<Node>();
  n->kind_ = NodeKind::Array;
  size_t total = 1;
  // Storage is flat, so lengths 2 and 3 give 6 elements. A negative length counts as 0 and empties
  // the array.
  for (int32_t l : shape.lengths) total *= static_cast<size_t>(std::max(l, 0));
  if (shape.lengths.empty()) total = 0;
  // Gives each dimension a lower bound, adding 0 where the caller left it out.
  shape.lowerBounds.resize(shape.lengths.size(), 0);
  if (shape.element.binary == BinaryType::Primitive)
    n->values_.assign(total, Value::Raw(shape.element.primitive, 0));
  else
    n->values_.resize(total);
  n->shape_ = std::move(shape);
  return Adopt(std::move(n));
}

Node* Graph::NewArray(MemberType element, size_t length) {
  ArrayShape s;
  s.lengths = {static_cast<int32_t>(length)};
  s.lowerBounds = {0};
  s.element = std::move(element);
  return NewArray(std::move(s));
}

Value Graph::Enum(const std::string& name, const std::string& library, int32_t value) {
  // Values of one enum type share a ClassInfo, while each call creates a fresh node. The prefix in
  // the key keeps this entry apart from the list, dictionary and pair layouts in the same map.
  ClassInfoPtr& info = infos_["enum|" + name + "|" + library];
  if (!info) info = MakeClassInfo(name, library, {{"value__", MemberType::Int32()}}, true);
  Node* n = NewClass(info);
  n->values_[0] = Value::Int32(value);
  return Value(n);
}

// In .NET's notation the outer brackets hold the argument list and the inner ones a single
// argument with its assembly, which is why QualifiedName is used here. A dictionary has two such
// inner pairs, separated by a comma.
std::string Graph::ListTypeName(const MemberType& element) {
  return "System.Collections.Generic.List`1[[" + element.QualifiedName() + "]]";
}

std::string Graph::DictionaryTypeName(const MemberType& key, const MemberType& value) {
  return "System.Collections.Generic.Dictionary`2[[" + key.QualifiedName() + "],[" +
         value.QualifiedName() + "]]";
}

std::string Graph::PairTypeName(const MemberType& key, const MemberType& value) {
  return "System.Collections.Generic.KeyValuePair`2[[" + key.QualifiedName() + "],[" +
         value.QualifiedName() + "]]";
}

// Replays the growth from the first insertion instead of asking for a prime directly, since the
// results differ: 10 entries grow the table 3, 7, 17, whereas HashPrime(10) is 11.
int32_t Graph::DictionaryHashSize(int32_t count) {
  if (count <= 0) return 0;
  int32_t size = HashPrime(0);
  while (count > size) size = GrownHashSize(size);
  return static_cast<int32_t>(size);
}

// Follows List<T> growing by single additions: 0, then 4, then doubling. Five items need a
// capacity of 8.
int32_t Graph::ListCapacity(int32_t count) {
  int32_t capacity = 0;
  while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;
  return capacity;
}

// NewList fills these members by position 0, 1 and 2, so a change of order here must be made there
// too.
ClassInfoPtr Graph::ListClass(const MemberType& element) {
  return MakeClassInfo(ListTypeName(element), "",
                       {{"_items", element.ArrayOf()}, {"_size", MemberType::Int32()}, {"_version", MemberType::Int32()}});
}

namespace {
std::string ComparerTypeName(const MemberType& key) {
  // EqualityComparer<T>.Default: for an enumeration, its own comparer.
  return std::string(key.binary == BinaryType::Class ? "System.Collections.Generic.EnumEqualityComparer`1[["
                                                     : "System.Collections.Generic.GenericEqualityComparer`1[[") +
         key.QualifiedName() + "]]";
}
}  // namespace

// The comparer has no members; its type name is all it carries.
ClassInfoPtr Graph::ComparerClass(const MemberType& key) { return MakeClassInfo(ComparerTypeName(key), "", {}); }

MemberType Graph::PairArrayElement(const MemberType& key, const MemberType& value) {
  return MemberType::SystemClass(PairTypeName(key, value));
}

// Without pairs the layout has three members, which is the form of a dictionary whose HashSize is
// 0. KeyValuePairs must stay last, as NewDictionary writes it at index 3.
ClassInfoPtr Graph::DictionaryClass(const MemberType& key, const MemberType& value, bool withPairs) {
  std::vector<std::pair<std::string, MemberType>> members = {
      {"Version", MemberType::Int32()},
      {"Comparer", MemberType::SystemClass(ComparerTypeName(key))},
      {"HashSize", MemberType::Int32()}};
  if (withPairs) members.emplace_back("KeyValuePairs", MemberType::SystemClass(PairTypeName(key, value) + "[]"));
  return MakeClassInfo(DictionaryTypeName(key, value), "", std::move(members));
}

ClassInfoPtr Graph::PairClass(const MemberType& key, const MemberType& value) {
  return MakeClassInfo(PairTypeName(key, value), "", {{"key", key}, {"value", value}}, true);
}

Node* Graph::NewList(const MemberType& element, std::vector<Value> items, int32_t capacity,
                     int32_t version) {
  const int32_t count = static_cast<int32_t>(items.size());
  // A capacity too small for the items, such as a negative one, is replaced by the one List<T>
  // would have grown to. A larger capacity is kept.
  if (capacity < count) capacity = ListCapacity(count);
  // A negative version asks for the default, one step per item, as if each had been added singly.
  if (version < 0) version = count;
  const std::string name = ListTypeName(element);
  ClassInfoPtr& info = infos_["list|" + name];
  if (!info) info = ListClass(element);
  Node* arr = nullptr;
  if (capacity == 0) {
    // Lists of one element type with no capacity share a single empty array node, as List<T>
    // shares one static empty array. Filling or resizing this node would therefore affect each of
    // them.
    Node*& empty = shared_["empty|" + name];
    if (!empty) empty = NewArray(element, 0);
    arr = empty;
  } else {
    // Slots beyond the items keep what NewArray put there: 5 items in 8 slots leave three zeros or
    // nulls, which Items hides by stopping at _size.
    arr = NewArray(element, static_cast<size_t>(capacity));
    for (int32_t i = 0; i < count; ++i) arr->values_[i] = std::move(items[i]);
  }
  Node* list = NewClass(info);
  list->values_[0] = Value(arr);
  list->values_[1] = Value::Int32(count);
  list->values_[2] = Value::Int32(version);
  return list;
}

Node* Graph::NewDictionary(const MemberType& key, const MemberType& value,
                           std::vector<std::pair<Value, Value>> pairs, DictionaryOptions opt) {
  const int32_t count = static_cast<int32_t>(pairs.size());
  if (opt.version < 0) opt.version = count;
  // Derives the size when it is negative, or 0 although there are entries. A dictionary with 10
  // entries gets 17. A positive size is taken as given, and an explicit 0 stays for an empty
  // dictionary.
  if (opt.hashSize < 0 || (opt.hashSize == 0 && count > 0))
    opt.hashSize = std::max(DictionaryHashSize(count), opt.hashSize);

  // The default comparer: one object per key type, as EqualityComparer<T>.Default.
  Node*& comparer = shared_["comparer|" + ComparerTypeName(key)];
  if (!comparer) comparer = NewClass(ComparerClass(key));

  const std::string name = DictionaryTypeName(key, value);
  const bool hasPairs = opt.hashSize != 0;
  // The layouts with and without KeyValuePairs have the same type name, so the prefix must tell
  // them apart; with one key, the first layout cached would be used for both and index 3 could
  // fall outside the values.
  ClassInfoPtr& info = infos_[(hasPairs ? "dict4|" : "dict3|") + name];
  if (!info) info = DictionaryClass(key, value, hasPairs);

  Node* dict = NewClass(info);
  dict->values_[0] = Value::Int32(opt.version);
  dict->values_[1] = Value(comparer);
  dict->values_[2] = Value::Int32(opt.hashSize);
  if (hasPairs) {
    const std::string pairName = PairTypeName(key, value);
    ClassInfoPtr& pairInfo = infos_["pair|" + pairName];
    if (!pairInfo) pairInfo = PairClass(key, value);
    // The array has one element per entry, not one per bucket. An empty dictionary with a non-zero
    // hash size still gets this array, with length 0.
    Node* arr = NewArray(MemberType::SystemClass(pairName), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
      Node* kv = NewClass(pairInfo);
      kv->values_[0] = std::move(pairs[i].first);
      kv->values_[1] = std::move(pairs[i].second);
      arr->values_[i] = Value(kv);
    }
    dict->values_[3] = Value(arr);
  }
  return dict;
}

void ReadOptions::AddSchema(ClassInfoPtr info) {
  // The name is copied first, because it becomes the key while info itself is moved into the map.
  // A second schema with the same name replaces the first.
  std::string n = info->name;
  schemas[std::move(n)] = std::move(info);
}

const char* RecordTypeName(RecordType t) {
  switch (t) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
  }
  return "Unknown";
}

namespace detail {

int PrimitiveSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Char and Decimal vary in length, so 0 tells callers to use another way of reading; it still
    // counts as a valid primitive type, unlike -1.
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
    default: return -1;
  }
}

bool Fits(const MemberType& type, const Node& node) {
  switch (type.binary) {
    case BinaryType::Primitive: return false;
    case BinaryType::String: return node.IsString();
    case BinaryType::Object: return true;
    case BinaryType::SystemClass:
    // Arrays are accepted too, since ArrayOf declares an array of classes as a class named
    // "Foo[]". The class names themselves are not compared.
    case BinaryType::Class: return !node.IsString();
    case BinaryType::ObjectArray: return node.IsArray();
    case BinaryType::StringArray:
      return node.IsArray() && node.shape().element.binary == BinaryType::String;
    // The element type must match exactly: an Int32 array does not fit a slot declared as a UInt32
    // array, although the elements have the same width.
    case BinaryType::PrimitiveArray:
      return node.IsArray() && node.shape().element.binary == BinaryType::Primitive &&
             node.shape().element.primitive == type.primitive;
  }
  return false;
}

std::string Describe(const MemberType& type) {
  switch (type.binary) {
    case BinaryType::Primitive: return SystemPrimitiveName(type.primitive);
    case BinaryType::String: return "string";
    case BinaryType::Object: return "object";
    case BinaryType::SystemClass:
    case BinaryType::Class: return "class " + type.className;
    case BinaryType::ObjectArray: return "object array";
    case BinaryType::StringArray: return "string array";
    case BinaryType::PrimitiveArray:
      return std::string(SystemPrimitiveName(type.primitive)) + " array";
  }
  return "?";
}

}  // namespace detail

}  // namespace bw::nrbf
