// MS-NRBF writer, laid out as .NET's BinaryFormatter lays out a graph:
// objects are written breadth first (a referenced object is given its id
// where it is met and written after the current one), strings and value
// types (enumerations, KeyValuePair) are written inline where they are met,
// and ids come from one counter shared by objects and libraries.
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <unordered_map>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"

namespace bw::nrbf {

namespace {

constexpr size_t kMaxInlineDepth = 256;

class Writer {
 public:
  explicit Writer(WriteResult& out) : out_(out), b_(out.bytes) {}

  bool Run(const Node& root) {
    U8(0);  // SerializedStreamHeader: root 1, header -1, version 1.0
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    const int32_t rootId = ++counter_;
    ids_[&root] = rootId;
    queue_.push_back(&root);
    while (!queue_.empty()) {
      const Node* n = queue_.front();
      queue_.pop_front();
      if (!Object(*n, ids_[n], 0)) return false;
    }
    U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return true;
  }

 private:
  bool Fail(std::string msg) {
    if (out_.error.empty()) out_.error = std::move(msg);
    return false;
  }

  // ---- bytes ----
  void U8(uint8_t v) { b_.push_back(v); }
  void Le(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }
  void Str(std::string_view s) {
    uint32_t len = static_cast<uint32_t>(s.size());
    do {
      uint8_t byte = len & 0x7F;
      len >>= 7;
      if (len) byte |= 0x80;
      U8(byte);
    } while (len);
    b_.insert(b_.end(), s.begin(), s.end());
  }
  void Rec(RecordType t) { U8(static_cast<uint8_t>(t)); }

  bool Primitive(PrimitiveType t, const Value& v) {
    if (!v.IsPrimitive() || v.primitiveType() != t)
      return Fail(std::string("a ") + (v.IsNull() ? "null" : v.IsNode() ? "record" : "different primitive") +
                  " where a " + detail::Describe(MemberType::Primitive(t)) + " is stored");
    switch (t) {
      case PrimitiveType::Char: {
        const uint32_t c = static_cast<uint32_t>(v.bits());
        if (c < 0x80) {
          U8(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
          U8(static_cast<uint8_t>(0xC0 | (c >> 6)));
          U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
          U8(static_cast<uint8_t>(0xE0 | (c >> 12)));
          U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
          U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x110000) {
          U8(static_cast<uint8_t>(0xF0 | (c >> 18)));
          U8(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
          U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
          U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
          return Fail("char out of range");
        }
        return true;
      }
      case PrimitiveType::Decimal: Str(v.decimalText()); return true;
      case PrimitiveType::Boolean: U8(v.bits() ? 1 : 0); return true;
      default: {
        const int size = detail::PrimitiveSize(t);
        if (size <= 0) return Fail("bad primitive type");
        Le(v.bits(), size);
        return true;
      }
    }
  }

  // ---- libraries and type information ----
  int32_t Library(const std::string& name) {
    auto it = libs_.find(name);
    if (it != libs_.end()) return it->second;
    const int32_t id = ++counter_;
    libs_.emplace(name, id);
    Rec(RecordType::BinaryLibrary);
    I32(id);
    Str(name);
    return id;
  }

  void TypeInfo(const MemberType& t) {
    switch (t.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: Str(t.className); break;
      case BinaryType::Class:
        Str(t.className);
        I32(libs_.at(t.library));
        break;
      default: break;
    }
  }

  // ---- objects ----
  bool Object(const Node& n, int32_t id, size_t depth) {
    switch (n.kind()) {
      case NodeKind::String:
        Rec(RecordType::BinaryObjectString);
        I32(id);
        Str(n.text());
        strings_.emplace(n.text(), id);
        return true;
      case NodeKind::Class: return Class(n, id, depth);
      case NodeKind::Array: return Array(n, id, depth);
    }
    return Fail("bad node");
  }

  bool Class(const Node& n, int32_t id, size_t depth) {
    if (!n.infoPtr()) return Fail("class object without class information");
    const ClassInfo& info = n.info();
    if (info.memberNames.size() != info.memberTypes.size() || n.values().size() != info.memberNames.size())
      return Fail("class " + info.name + ": members and values do not match");
    int32_t lib = 0;
    if (!info.system) lib = Library(info.library);
    const std::string key = info.name + '\n' + (info.system ? std::string() : info.library);
    auto it = classes_.find(key);
    // Like BinaryFormatter, the first record of a class name is the one later
    // objects refer to, when their member list is the same.
    if (it != classes_.end() && it->second.info->memberNames == info.memberNames &&
        it->second.info->memberTypes == info.memberTypes) {
      Rec(RecordType::ClassWithId);
      I32(id);
      I32(it->second.id);
    } else {
      for (const MemberType& t : info.memberTypes)
        if (t.binary == BinaryType::Class) Library(t.library);
      Rec(info.system ? RecordType::SystemClassWithMembersAndTypes
                      : RecordType::ClassWithMembersAndTypes);
      I32(id);
      Str(info.name);
      I32(static_cast<int32_t>(info.memberNames.size()));
      for (const std::string& m : info.memberNames) Str(m);
      for (const MemberType& t : info.memberTypes) U8(static_cast<uint8_t>(t.binary));
      for (const MemberType& t : info.memberTypes) TypeInfo(t);
      if (!info.system) I32(lib);
      if (it == classes_.end()) classes_.emplace(key, Seen{id, &info});
    }
    for (size_t i = 0; i < info.memberNames.size(); ++i) {
      if (!Slot(n.values()[i], info.memberTypes[i], depth)) {
        out_.error = info.name + "." + info.memberNames[i] + ": " + out_.error;
        return false;
      }
    }
    return true;
  }

  bool Array(const Node& n, int32_t id, size_t depth) {
    const ArrayShape& s = n.shape();
    const MemberType& e = s.element;
    size_t total = s.lengths.empty() ? 0 : 1;
    for (int32_t l : s.lengths) total *= static_cast<size_t>(l < 0 ? 0 : l);
    if (s.lengths.empty() || s.lowerBounds.size() != s.lengths.size() || total != n.values().size())
      return Fail("array shape does not match its elements");
    const bool single = s.type == BinaryArrayType::Single && s.rank() == 1 && s.lowerBounds[0] == 0;
    if (single && e.binary == BinaryType::Primitive) {
      Rec(RecordType::ArraySinglePrimitive);
      I32(id);
      I32(s.lengths[0]);
      U8(static_cast<uint8_t>(e.primitive));
    } else if (single && (e.binary == BinaryType::String || e.binary == BinaryType::Object)) {
      Rec(e.binary == BinaryType::String ? RecordType::ArraySingleString
                                         : RecordType::ArraySingleObject);
      I32(id);
      I32(s.lengths[0]);
    } else {
      if (e.binary == BinaryType::Class) Library(e.library);
      Rec(RecordType::BinaryArray);
      I32(id);
      U8(static_cast<uint8_t>(s.type));
      I32(s.rank());
      for (int32_t l : s.lengths) I32(l);
      if (s.type == BinaryArrayType::SingleOffset || s.type == BinaryArrayType::JaggedOffset ||
          s.type == BinaryArrayType::RectangularOffset)
        for (int32_t lb : s.lowerBounds) I32(lb);
      U8(static_cast<uint8_t>(e.binary));
      TypeInfo(e);
    }
    if (e.binary == BinaryType::Primitive) {
      for (const Value& v : n.values())
        if (!Primitive(e.primitive, v)) return false;
      return true;
    }
    // Runs of nulls become one record.
    size_t nulls = 0;
    for (size_t i = 0; i <= n.values().size(); ++i) {
      const bool end = i == n.values().size();
      if (!end && n.values()[i].IsNull()) {
        ++nulls;
        continue;
      }
      if (nulls == 1) {
        Rec(RecordType::ObjectNull);
      } else if (nulls > 1 && nulls < 256) {
        Rec(RecordType::ObjectNullMultiple256);
        U8(static_cast<uint8_t>(nulls));
      } else if (nulls >= 256) {
        Rec(RecordType::ObjectNullMultiple);
        I32(static_cast<int32_t>(nulls));
      }
      nulls = 0;
      if (!end && !Slot(n.values()[i], e, depth)) return false;
    }
    return true;
  }

  // A member or element value of declared type `t`.
  bool Slot(const Value& v, const MemberType& t, size_t depth) {
    if (t.binary == BinaryType::Primitive) return Primitive(t.primitive, v);
    if (v.IsNull()) {
      Rec(RecordType::ObjectNull);
      return true;
    }
    if (v.IsPrimitive()) {
      if (t.binary != BinaryType::Object)
        return Fail("a primitive where a " + detail::Describe(t) + " is stored");
      Rec(RecordType::MemberPrimitiveTyped);
      U8(static_cast<uint8_t>(v.primitiveType()));
      return Primitive(v.primitiveType(), v);
    }
    const Node& n = *v.node();
    if (!detail::Fits(t, n))
      return Fail(std::string("a ") + (n.IsString() ? "string" : n.IsArray() ? "array" : "class object") +
                  " where a " + detail::Describe(t) + " is stored");
    if (n.IsString()) {
      auto it = strings_.find(n.text());
      if (it != strings_.end()) {
        Rec(RecordType::MemberReference);
        I32(it->second);
        return true;
      }
      return Object(n, ++counter_, depth);
    }
    if (n.IsClass() && n.infoPtr() && n.info().valueType) {
      if (depth >= kMaxInlineDepth) return Fail("value types nested too deeply");
      return Class(n, -++counter_, depth + 1);
    }
    auto it = ids_.find(&n);
    if (it == ids_.end()) {
      it = ids_.emplace(&n, ++counter_).first;
      queue_.push_back(&n);
    }
    Rec(RecordType::MemberReference);
    I32(it->second);
    return true;
  }

  struct Seen {
    int32_t id;
    const ClassInfo* info;
  };

  WriteResult& out_;
  std::vector<uint8_t>& b_;
  int32_t counter_ = 0;
  std::unordered_map<const Node*, int32_t> ids_;
  std::unordered_map<std::string, int32_t> strings_;
  std::unordered_map<std::string, int32_t> libs_;
  std::unordered_map<std::string, Seen> classes_;
  std::deque<const Node*> queue_;
};

}  // namespace

WriteResult Write(const Node& root) {
  WriteResult r;
  try {
    if (!Writer(r).Run(root)) r.bytes.clear();
  } catch (const std::exception& e) {
    r.bytes.clear();
    r.error = std::string("cannot write: ") + e.what();
  }
  return r;
}

}  // namespace bw::nrbf
