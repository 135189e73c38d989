// MS-NRBF writer, in two layers. StreamWriter writes records: ids,
// libraries, class records (full the first time, ClassWithId after), texts
// written once, values. Write lays out a Graph with it as .NET's
// BinaryFormatter lays out an object graph: objects are written breadth
// first (a referenced object is given its id where it is met and written
// after the current one), strings and value types (enumerations,
// KeyValuePair) are written inline where they are met.
#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"

namespace bw::nrbf {

namespace {

constexpr size_t kMaxInlineDepth = 256;

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

}  // namespace

// ---- StreamWriter ----

struct StreamWriter::State {
  // What a class info writes, decided the first time it is met.
  struct Class {
    ClassInfoPtr keep;  // held so that its address is not reused meanwhile
    int32_t refId = 0;  // the record that later objects refer to; 0: none
    // The full record after the object id, for a class written in full
    // every time (its member list differs from the first of its name).
    std::vector<uint8_t> tail;
  };
  struct First {
    int32_t id;
    const ClassInfo* info;
  };
  std::vector<std::pair<std::string, int32_t>> libs;
  std::unordered_map<const ClassInfo*, Class> classes;
  std::unordered_map<std::string, First> firstOfName;  // "name\nlibrary"
  std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> texts;
};

StreamWriter::StreamWriter(std::vector<uint8_t>& out) : out_(out), state_(std::make_unique<State>()) {
  // Whatever room the vector has is used before it grows.
  out_.clear();
  out_.resize(out_.capacity());
  state_->texts.reserve(1024);
  state_->classes.reserve(64);
}

StreamWriter::~StreamWriter() { out_.resize(n_); }

void StreamWriter::Grow(size_t k) { out_.resize(std::max({out_.size() * 2, n_ + k, size_t{256}})); }

void StreamWriter::Bytes(const void* p, size_t k) {
  if (k) std::memcpy(Room(k), p, k);
}

void StreamWriter::Str(std::string_view s) {
  uint32_t len = static_cast<uint32_t>(s.size());
  uint8_t* p = Room(5 + s.size());
  size_t used = 0;
  do {
    uint8_t byte = len & 0x7F;
    len >>= 7;
    if (len) byte |= 0x80;
    p[used++] = byte;
  } while (len);
  if (!s.empty()) std::memcpy(p + used, s.data(), s.size());
  n_ -= 5 - used;  // the unused room of the length prefix
}

void StreamWriter::Fail(std::string msg) {
  if (error_.empty()) error_ = std::move(msg);
}

void StreamWriter::Header() {
  Rec(RecordType::SerializedStreamHeader);
  Int32(1);
  Int32(-1);
  Int32(1);
  Int32(0);
}

void StreamWriter::End() {
  Rec(RecordType::MessageEnd);
  out_.resize(n_);
}

int32_t StreamWriter::Library(const std::string& name) {
  for (const auto& [lib, id] : state_->libs)
    if (lib == name) return id;
  const int32_t id = NewId();
  state_->libs.emplace_back(name, id);
  Rec(RecordType::BinaryLibrary);
  Int32(id);
  Str(name);
  return id;
}

void StreamWriter::TypeInfo(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: *Room(1) = static_cast<uint8_t>(t.primitive); break;
    case BinaryType::SystemClass: Str(t.className); break;
    case BinaryType::Class:
      Str(t.className);
      Int32(Library(t.library));
      break;
    default: break;
  }
}

void StreamWriter::BeginClass(const ClassInfoPtr& infoPtr, int32_t id) {
  if (!infoPtr) return Fail("class object without class information");
  const ClassInfo& info = *infoPtr;
  auto [it, fresh] = state_->classes.try_emplace(&info);
  State::Class& c = it->second;
  if (!fresh) {
    if (c.refId != 0) {
      uint8_t* p = Room(9);
      p[0] = static_cast<uint8_t>(RecordType::ClassWithId);
      Store(p + 1, static_cast<uint32_t>(id), 4);
      Store(p + 5, static_cast<uint32_t>(c.refId), 4);
    } else {
      Rec(info.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      Int32(id);
      Bytes(c.tail.data(), c.tail.size());
    }
    return;
  }
  if (info.memberNames.size() != info.memberTypes.size()) {
    state_->classes.erase(it);
    return Fail("class " + info.name + ": member names and types do not match");
  }
  c.keep = infoPtr;
  int32_t lib = 0;
  if (!info.system) lib = Library(info.library);
  std::string key = info.name + '\n' + (info.system ? std::string() : info.library);
  auto first = state_->firstOfName.find(key);
  // Like BinaryFormatter, the first record of a class name is the one later
  // objects refer to, when their member list is the same.
  if (first != state_->firstOfName.end() && first->second.info->memberNames == info.memberNames &&
      first->second.info->memberTypes == info.memberTypes) {
    c.refId = first->second.id;
    return BeginClass(infoPtr, id);
  }
  for (const MemberType& t : info.memberTypes)
    if (t.binary == BinaryType::Class) Library(t.library);
  Rec(info.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  Int32(id);
  const size_t start = n_;
  Str(info.name);
  Int32(static_cast<int32_t>(info.memberNames.size()));
  for (const std::string& m : info.memberNames) Str(m);
  for (const MemberType& t : info.memberTypes) *Room(1) = static_cast<uint8_t>(t.binary);
  for (const MemberType& t : info.memberTypes) TypeInfo(t);
  if (!info.system) Int32(lib);
  if (first == state_->firstOfName.end()) {
    state_->firstOfName.emplace(std::move(key), State::First{id, &info});
    c.refId = id;
  } else {
    c.tail.assign(out_.begin() + static_cast<std::ptrdiff_t>(start), out_.begin() + static_cast<std::ptrdiff_t>(n_));
  }
}

void StreamWriter::BeginArray(const ArrayShape& s, int32_t id) {
  if (s.lengths.empty() || s.lowerBounds.size() != s.lengths.size())
    return Fail("array shape does not match its elements");
  const MemberType& e = s.element;
  const bool single = s.type == BinaryArrayType::Single && s.rank() == 1 && s.lowerBounds[0] == 0;
  if (single && e.binary == BinaryType::Primitive) {
    Rec(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(s.lengths[0]);
    *Room(1) = static_cast<uint8_t>(e.primitive);
  } else if (single && (e.binary == BinaryType::String || e.binary == BinaryType::Object)) {
    Rec(e.binary == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
    Int32(id);
    Int32(s.lengths[0]);
  } else {
    if (e.binary == BinaryType::Class) Library(e.library);
    Rec(RecordType::BinaryArray);
    Int32(id);
    *Room(1) = static_cast<uint8_t>(s.type);
    Int32(s.rank());
    for (int32_t l : s.lengths) Int32(l);
    if (s.type == BinaryArrayType::SingleOffset || s.type == BinaryArrayType::JaggedOffset ||
        s.type == BinaryArrayType::RectangularOffset)
      for (int32_t lb : s.lowerBounds) Int32(lb);
    *Room(1) = static_cast<uint8_t>(e.binary);
    TypeInfo(e);
  }
}

void StreamWriter::BeginArray(const MemberType& element, int32_t length, int32_t id) {
  if (element.binary == BinaryType::Primitive || element.binary == BinaryType::String ||
      element.binary == BinaryType::Object) {
    // The common case without a shape to build.
    Rec(element.binary == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
        : element.binary == BinaryType::String  ? RecordType::ArraySingleString
                                                : RecordType::ArraySingleObject);
    Int32(id);
    Int32(length);
    if (element.binary == BinaryType::Primitive) *Room(1) = static_cast<uint8_t>(element.primitive);
    return;
  }
  ArrayShape s;
  s.lengths = {length};
  s.element = element;
  BeginArray(s, id);
}

void StreamWriter::StringObject(int32_t id, std::string_view text) {
  Rec(RecordType::BinaryObjectString);
  Int32(id);
  Str(text);
  state_->texts.emplace(text, id);
}

void StreamWriter::Text(std::string_view text) {
  auto it = state_->texts.find(text);
  if (it != state_->texts.end()) return Reference(it->second);
  StringObject(NewId(), text);
}

void StreamWriter::Nulls(size_t nulls) {
  if (nulls == 1) {
    Rec(RecordType::ObjectNull);
  } else if (nulls > 1 && nulls < 256) {
    uint8_t* p = Room(2);
    p[0] = static_cast<uint8_t>(RecordType::ObjectNullMultiple256);
    p[1] = static_cast<uint8_t>(nulls);
  } else if (nulls >= 256) {
    Rec(RecordType::ObjectNullMultiple);
    Int32(static_cast<int32_t>(nulls));
  }
}

bool StreamWriter::Primitive(const Value& v) {
  if (!v.IsPrimitive()) {
    Fail("a value that is no primitive where a primitive is stored");
    return false;
  }
  switch (v.primitiveType()) {
    case PrimitiveType::Char: {
      const uint32_t c = static_cast<uint32_t>(v.bits());
      if (c < 0x80) {
        *Room(1) = static_cast<uint8_t>(c);
      } else if (c < 0x800) {
        uint8_t* p = Room(2);
        p[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
        p[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        uint8_t* p = Room(3);
        p[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
        p[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        p[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      } else if (c < 0x110000) {
        uint8_t* p = Room(4);
        p[0] = static_cast<uint8_t>(0xF0 | (c >> 18));
        p[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
        p[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        p[3] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      } else {
        Fail("char out of range");
        return false;
      }
      return true;
    }
    case PrimitiveType::Decimal: Str(v.decimalText()); return true;
    case PrimitiveType::Boolean: Boolean(v.bits() != 0); return true;
    default: {
      const int size = detail::PrimitiveSize(v.primitiveType());
      if (size <= 0) {
        Fail("bad primitive type");
        return false;
      }
      Le(v.bits(), size);
      return true;
    }
  }
}

bool StreamWriter::PrimitiveTyped(const Value& v) {
  if (!v.IsPrimitive()) return Primitive(v);
  uint8_t* p = Room(2);
  p[0] = static_cast<uint8_t>(RecordType::MemberPrimitiveTyped);
  p[1] = static_cast<uint8_t>(v.primitiveType());
  return Primitive(v);
}

// ---- Write: a Graph, breadth first ----

namespace {

class Writer {
 public:
  explicit Writer(WriteResult& out) : out_(out), w_(out.bytes) {}

  bool Run(const Node& root) {
    w_.Header();
    const int32_t rootId = w_.NewId();
    ids_.emplace(&root, rootId);
    queue_.emplace_back(&root, rootId);
    for (size_t head = 0; head < queue_.size(); ++head) {
      const auto [n, id] = queue_[head];
      if (!Object(*n, id, 0)) return false;
    }
    w_.End();
    if (!w_.ok()) return Fail(w_.error());
    return true;
  }

 private:
  bool Fail(std::string msg) {
    if (out_.error.empty()) out_.error = std::move(msg);
    return false;
  }
  bool Checked() { return w_.ok() || Fail(w_.error()); }

  bool Primitive(PrimitiveType t, const Value& v) {
    if (!v.IsPrimitive() || v.primitiveType() != t)
      return Fail(std::string("a ") + (v.IsNull() ? "null" : v.IsNode() ? "record" : "different primitive") +
                  " where a " + detail::Describe(MemberType::Primitive(t)) + " is stored");
    return w_.Primitive(v) || Fail(w_.error());
  }

  bool Object(const Node& n, int32_t id, size_t depth) {
    switch (n.kind()) {
      case NodeKind::String: w_.StringObject(id, n.text()); return true;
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
    w_.BeginClass(n.infoPtr(), id);
    if (!Checked()) return false;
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
    w_.BeginArray(s, id);
    if (!Checked()) return false;
    if (e.binary == BinaryType::Primitive) {
      for (const Value& v : n.values())
        if (!Primitive(e.primitive, v)) return false;
      return true;
    }
    // Runs of nulls become one record.
    size_t nulls = 0;
    for (const Value& v : n.values()) {
      if (v.IsNull()) {
        ++nulls;
        continue;
      }
      w_.Nulls(nulls);
      nulls = 0;
      if (!Slot(v, e, depth)) return false;
    }
    w_.Nulls(nulls);
    return true;
  }

  // A member or element value of declared type `t`.
  bool Slot(const Value& v, const MemberType& t, size_t depth) {
    if (t.binary == BinaryType::Primitive) return Primitive(t.primitive, v);
    if (v.IsNull()) {
      w_.Null();
      return true;
    }
    if (v.IsPrimitive()) {
      if (t.binary != BinaryType::Object)
        return Fail("a primitive where a " + detail::Describe(t) + " is stored");
      return w_.PrimitiveTyped(v) || Fail(w_.error());
    }
    const Node& n = *v.node();
    if (!detail::Fits(t, n))
      return Fail(std::string("a ") + (n.IsString() ? "string" : n.IsArray() ? "array" : "class object") +
                  " where a " + detail::Describe(t) + " is stored");
    if (n.IsString()) {
      w_.Text(n.text());
      return true;
    }
    if (n.IsClass() && n.infoPtr() && n.info().valueType) {
      if (depth >= kMaxInlineDepth) return Fail("value types nested too deeply");
      return Class(n, -w_.NewId(), depth + 1);
    }
    auto [it, fresh] = ids_.try_emplace(&n, 0);
    if (fresh) {
      it->second = w_.NewId();
      queue_.emplace_back(&n, it->second);
    }
    w_.Reference(it->second);
    return true;
  }

  WriteResult& out_;
  StreamWriter w_;
  std::unordered_map<const Node*, int32_t> ids_;
  std::vector<std::pair<const Node*, int32_t>> queue_;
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
