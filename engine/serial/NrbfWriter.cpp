// MS-NRBF writer, in two layers. StreamWriter writes records: ids,
// libraries, class records (full the first time, ClassWithId after), texts
// written once, values. Write lays out a Graph with it as .NET's
// BinaryFormatter lays out an object graph: objects are written breadth
// first (a referenced object is given its id where it is met and written
// after the current one), strings and value types (enumerations,
// KeyValuePair) are written inline where they are met.
#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"

namespace bw::nrbf {

namespace {

constexpr size_t kMaxInlineDepth = 256;

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}

uint64_t HashText(std::string_view s) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  const char* p = s.data();
  size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t k;
    std::memcpy(&k, p, 8);
    h = (h ^ k) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  if (n) {
    // The last bytes in whole loads (byte by byte they stall the load).
    uint64_t k;
    if (s.size() >= 8) {
      std::memcpy(&k, s.data() + s.size() - 8, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      k = a | (uint64_t{b} << 32);
    } else {
      k = uint64_t{static_cast<uint8_t>(p[0])} | uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
          uint64_t{static_cast<uint8_t>(p[n - 1])} << 16;
    }
    h = (h ^ k) * 0xC4CEB9FE1A85EC53ull;
  }
  return Mix(h);
}

uint64_t HashPointers(const void* a, const void* b) {
  return Mix(reinterpret_cast<uintptr_t>(a) ^ (reinterpret_cast<uintptr_t>(b) * 0x9E3779B97F4A7C15ull));
}

// A hash table with open addressing: no allocation per entry, one probe
// most of the time. An entry has a `hash` and is free while `Free()`.
template <class Entry>
class FlatTable {
 public:
  explicit FlatTable(size_t capacity) : slots_(std::bit_ceil(std::max<size_t>(capacity, 16))) {}

  // The entry of `hash` that `same` accepts (found), else the free slot
  // where it belongs, which the caller then fills, hash included.
  template <class Same>
  Entry& Probe(uint64_t hash, Same same, bool& found) {
    if ((used_.size() + 1) * 2 > slots_.size()) Grow();  // at most half full: short probes
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Entry& e = slots_[i];
      if (e.Free()) {
        found = false;
        used_.push_back(i);
        return e;
      }
      if (e.hash == hash && same(e)) {
        found = true;
        return e;
      }
    }
  }

  // Empty again, keeping the room.
  void Clear() {
    for (size_t i : used_) slots_[i] = Entry{};
    used_.clear();
  }

 private:
  void Grow() {
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (size_t& at : used_) {
      const Entry& e = old[at];
      size_t i = e.hash & mask;
      while (!slots_[i].Free()) i = (i + 1) & mask;
      slots_[i] = e;
      at = i;
    }
  }

  std::vector<Entry> slots_;
  std::vector<size_t> used_;  // the slots in use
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
  struct ClassEntry {
    uint64_t hash = 0;
    const ClassInfo* info = nullptr;
    size_t index = 0;  // in classes
    bool Free() const { return info == nullptr; }
  };
  // The first record of a class name (for a system class, the name alone;
  // else the name and the library).
  struct FirstEntry {
    uint64_t hash = 0;
    const ClassInfo* info = nullptr;
    int32_t id = 0;
    bool Free() const { return info == nullptr; }
  };
  // A text written, by where its bytes stand in the output.
  struct TextEntry {
    uint64_t hash = 0;
    size_t offset = 0;
    uint32_t length = 0;
    int32_t id = 0;
    bool Free() const { return id == 0; }
  };
  struct ObjectEntry {
    uint64_t hash = 0;
    const void* object = nullptr;
    const void* kind = nullptr;
    int32_t id = 0;
    bool Free() const { return id == 0; }
  };
  std::vector<std::pair<std::string, int32_t>> libs;
  std::vector<Class> classes;
  FlatTable<ClassEntry> classIndex{128};
  FlatTable<FirstEntry> firsts{128};
  FlatTable<TextEntry> texts{4096};
  FlatTable<ObjectEntry> objects{4096};

  // The entry of a text, or the free one where it goes; `out` is the
  // output the entries point into.
  TextEntry& FindText(const uint8_t* out, std::string_view text, uint64_t hash, bool& found) {
    return texts.Probe(
        hash,
        [&](const TextEntry& t) {
          return t.length == text.size() && std::memcmp(out + t.offset, text.data(), text.size()) == 0;
        },
        found);
  }

  void Clear() {
    libs.clear();
    classes.clear();
    classIndex.Clear();
    firsts.Clear();
    texts.Clear();
    objects.Clear();
  }

  // Saves write a stream after nearly every change: the tables of the last
  // writer on the thread are kept for the next one.
  static std::unique_ptr<State>& Spare() {
    thread_local std::unique_ptr<State> spare;
    return spare;
  }
};

StreamWriter::StreamWriter(std::vector<uint8_t>& out) : out_(out) {
  std::unique_ptr<State>& spare = State::Spare();
  state_ = spare ? std::move(spare) : std::make_unique<State>();
  // Whatever room the vector has is used before it grows.
  out_.clear();
  out_.resize(out_.capacity());
}

StreamWriter::~StreamWriter() {
  out_.resize(n_);
  state_->Clear();
  std::unique_ptr<State>& spare = State::Spare();
  if (!spare) spare = std::move(state_);
}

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
  bool found = false;
  const uint64_t hash = HashPointers(&info, nullptr);
  State::ClassEntry& entry =
      state_->classIndex.Probe(hash, [&](const State::ClassEntry& e) { return e.info == &info; }, found);
  if (found) {
    const State::Class& c = state_->classes[entry.index];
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
  entry = State::ClassEntry{hash, &info, state_->classes.size()};
  State::Class& c = state_->classes.emplace_back();
  c.keep = infoPtr;
  if (info.memberNames.size() != info.memberTypes.size()) {
    // Written as a record without members from here on; the stream is
    // refused anyway.
    return Fail("class " + info.name + ": member names and types do not match");
  }
  int32_t lib = 0;
  if (!info.system) lib = Library(info.library);
  const std::string_view library = info.system ? std::string_view() : std::string_view(info.library);
  const uint64_t nameHash = HashText(info.name) ^ (HashText(library) * 31);
  State::FirstEntry& first = state_->firsts.Probe(
      nameHash,
      [&](const State::FirstEntry& f) {
        return f.info->name == info.name && (f.info->system ? std::string_view() : f.info->library) == library;
      },
      found);
  // Like BinaryFormatter, the first record of a class name is the one later
  // objects refer to, when their member list is the same.
  if (found && first.info->memberNames == info.memberNames && first.info->memberTypes == info.memberTypes) {
    c.refId = first.id;
    return BeginClass(infoPtr, id);
  }
  if (!found) {
    first = State::FirstEntry{nameHash, &info, id};
    c.refId = id;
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
  if (found)
    c.tail.assign(out_.begin() + static_cast<std::ptrdiff_t>(start), out_.begin() + static_cast<std::ptrdiff_t>(n_));
}

void StreamWriter::BeginArray(const ArrayShape& s, int32_t id) {
  if (s.lengths.empty() || s.lowerBounds.size() != s.lengths.size())
    return Fail("array shape does not match its elements");
  if (s.type == BinaryArrayType::Single && s.rank() == 1 && s.lowerBounds[0] == 0)
    return BeginArray(s.element, s.lengths[0], id);
  const MemberType& e = s.element;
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

void StreamWriter::BeginArray(const MemberType& e, int32_t length, int32_t id) {
  switch (e.binary) {
    case BinaryType::Primitive:
      Rec(RecordType::ArraySinglePrimitive);
      Int32(id);
      Int32(length);
      *Room(1) = static_cast<uint8_t>(e.primitive);
      return;
    case BinaryType::String:
    case BinaryType::Object:
      Rec(e.binary == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
      Int32(id);
      Int32(length);
      return;
    default:
      if (e.binary == BinaryType::Class) Library(e.library);
      Rec(RecordType::BinaryArray);
      Int32(id);
      *Room(1) = static_cast<uint8_t>(BinaryArrayType::Single);
      Int32(1);  // rank
      Int32(length);
      *Room(1) = static_cast<uint8_t>(e.binary);
      TypeInfo(e);
      return;
  }
}

void StreamWriter::StringObject(int32_t id, std::string_view text) {
  Rec(RecordType::BinaryObjectString);
  Int32(id);
  Str(text);
  const uint64_t hash = HashText(text);
  bool found = false;
  State::TextEntry& e = state_->FindText(out_.data(), text, hash, found);
  // A text written twice as an object keeps the first.
  if (!found) e = State::TextEntry{hash, n_ - text.size(), static_cast<uint32_t>(text.size()), id};
}

void StreamWriter::Text(std::string_view text) {
  const uint64_t hash = HashText(text);
  bool found = false;
  State::TextEntry& e = state_->FindText(out_.data(), text, hash, found);
  if (found) return Reference(e.id);
  const int32_t id = NewId();
  Rec(RecordType::BinaryObjectString);
  Int32(id);
  Str(text);
  e = State::TextEntry{hash, n_ - text.size(), static_cast<uint32_t>(text.size()), id};
}

int32_t StreamWriter::ObjectId(const void* object, const void* kind, bool& fresh) {
  const uint64_t hash = HashPointers(object, kind);
  bool found = false;
  State::ObjectEntry& e = state_->objects.Probe(
      hash, [&](const State::ObjectEntry& o) { return o.object == object && o.kind == kind; }, found);
  fresh = !found;
  if (!found) e = State::ObjectEntry{hash, object, kind, NewId()};
  return e.id;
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
    bool fresh = false;
    const int32_t rootId = w_.ObjectId(&root, nullptr, fresh);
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
    bool fresh = false;
    const int32_t id = w_.ObjectId(&n, nullptr, fresh);
    if (fresh) queue_.emplace_back(&n, id);
    w_.Reference(id);
    return true;
  }

  WriteResult& out_;
  StreamWriter w_;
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
