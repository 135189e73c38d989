// MS-NRBF reader, in two layers. StreamReader reads records: every length
// is checked against the bytes left, the members and elements of all
// records against a budget bounded by the input's size, and any fault
// becomes an error message. Read builds a Graph with it: nesting is kept on
// an explicit stack of bounded depth and every reference is checked once
// the stream has been read.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"

namespace bw::nrbf {

// ---- StreamReader ----

struct StreamReader::Libs {
  // Library names by the id the stream gives them. Class and array records refer to these ids, and
  // Finish looks them up once the records have been read.
  std::unordered_map<int32_t, std::string> names;
  // Library names of class records, filled in once the library is known.
  std::vector<std::pair<std::string*, int32_t>> pending;
  // Array records hand their shape to the caller, so no string address can be queued for them as
  // in pending; Finish checks that these ids exist, and Reader::Resolve fills in the names.
  std::vector<int32_t> used;  // library ids named by array records
};

StreamReader::StreamReader(std::span<const uint8_t> in, const ReadOptions& options)
    : in_(in), opt_(options), libs_(std::make_unique<Libs>()) {
  // The budget grows with the input, plus a fixed 4096 so that short streams have room: 100 bytes
  // at 8 slots per byte allow 4896. The division finds out beforehand whether the product would
  // overflow, and the max keeps the divisor from being 0.
  const size_t bySize = in.size() > (SIZE_MAX - 4096) / std::max<size_t>(options.slotsPerByte, 1)
                            ? SIZE_MAX
                            : in.size() * options.slotsPerByte + 4096;
  slotLimit_ = std::min(options.maxSlots, bySize);
}

StreamReader::~StreamReader() = default;

bool StreamReader::Fail(const std::string& msg) {
  // The first error is kept, since later ones tend to follow from it. Returning false lets callers
  // write return Fail(...) and pass the failure up through their own bool results.
  if (error_.empty()) error_ = "offset " + std::to_string(pos_) + ": " + msg;
  return false;
}

bool StreamReader::U8(uint8_t& v) {
  v = 0;
  if (Left() < 1) return Short();
  v = in_[pos_++];
  return true;
}

// Reads a 32-bit count and refuses negative ones, so that callers can convert it to size_t without
// getting a huge number.
bool StreamReader::Count(int32_t& v, const char* what) {
  if (!I32(v)) return false;
  return v >= 0 || Fail(std::string("negative ") + what);
}

bool StreamReader::Str(std::string_view& s) {
  uint32_t len = 0;
  // The length comes in groups of 7 bits, lowest first, with the high bit set on each byte but the
  // last. The bytes AC 02 give 44 + 2 * 128 = 300.
  for (int i = 0;; ++i) {
    uint8_t b;
    if (!U8(b)) return false;
    // The fifth byte adds bits 28 and up, so it may hold 3 bits at most; this keeps the length
    // within 31 bits.
    if (i == 4 && b > 0x07) return Fail("bad string length");
    len |= uint32_t{b & 0x7Fu} << (7 * i);
    if (!(b & 0x80)) break;
    if (i == 4) return Fail("bad string length");
  }
  if (len > Left()) return Fail("string length " + std::to_string(len) + " beyond the end");
  // The view points straight into the input and needs no copy, so it must not outlive those bytes.
  // The overload for std::string makes the copy.
  s = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), len);
  pos_ += len;
  return true;
}

bool StreamReader::Str(std::string& s) {
  std::string_view v;
  if (!Str(v)) return false;
  s.assign(v.data(), v.size());
  return true;
}

// Charges n members or elements to the budget for the whole stream. Comparing with slotLimit_ - n
// avoids a sum that could overflow, and the first test keeps that subtraction from wrapping.
bool StreamReader::Budget(size_t n) {
  if (n > slotLimit_ || slots_ > slotLimit_ - n) return Fail("too many members and elements");
  slots_ += n;
  return true;
}

bool StreamReader::PrimType(PrimitiveType& t) {
  t = PrimitiveType::None;
  uint8_t b;
  if (!U8(b)) return false;
  t = static_cast<PrimitiveType>(b);
  return detail::PrimitiveSize(t) >= 0 || Fail("bad primitive type " + std::to_string(b));
}

bool StreamReader::BinType(MemberType& t) {
  uint8_t b;
  if (!U8(b)) return false;
  // Checked before the cast, so that the switches over BinaryType see one of its eight values.
  if (b > 7) return Fail("bad binary type " + std::to_string(b));
  t.binary = static_cast<BinaryType>(b);
  return true;
}

// Additional type information of a member type. `lib` receives the library
// id of a Class type.
bool StreamReader::TypeInfo(MemberType& t, int32_t& lib) {
  // Cleared first, so that the id is 0 for types without a library.
  lib = 0;
  switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      if (!PrimType(t.primitive)) return false;
      if (t.primitive == PrimitiveType::Null || t.primitive == PrimitiveType::String)
        return Fail("bad primitive member type");
      return true;
    case BinaryType::SystemClass: return Str(t.className);
    case BinaryType::Class: return Str(t.className) && I32(lib);
    default: return true;
  }
}

// Reads one value without a record type byte in front. The caller gives the type, which it knows
// from the member, the array element or the byte before a boxed primitive.
bool StreamReader::Primitive(PrimitiveType t, Value& v) {
  switch (t) {
    case PrimitiveType::Char: {
      uint8_t b;
      if (!U8(b)) return false;
      int more = 0;
      uint32_t cp = b;
      // The lead byte says how many bytes follow, and its remaining bits start the code point. C0
      // and C1 are refused because they could only encode values that fit in one byte.
      if (b < 0x80) more = 0;
      else if (b >= 0xC2 && b <= 0xDF) more = 1, cp = b & 0x1F;
      else if (b >= 0xE0 && b <= 0xEF) more = 2, cp = b & 0x0F;
      else if (b >= 0xF0 && b <= 0xF4) more = 3, cp = b & 0x07;
      else return Fail("bad UTF-8 in a char");
      for (int i = 0; i < more; ++i) {
        if (!U8(b)) return false;
        if ((b & 0xC0) != 0x80) return Fail("bad UTF-8 in a char");
        // Each following byte adds 6 bits. For C3 A9 the lead byte leaves 3, and (3 << 6) | 0x29
        // gives 0xE9.
        cp = (cp << 6) | (b & 0x3F);
      }
      v = Value::Char(cp);
      return true;
    }
    case PrimitiveType::Decimal: {
      std::string s;
      if (!Str(s)) return false;
      v = Value::Decimal(std::move(s));
      return true;
    }
    case PrimitiveType::Boolean: {
      bool b;
      if (!Boolean(b)) return false;
      v = Value::Boolean(b);
      return true;
    }
    default: {
      const int size = detail::PrimitiveSize(t);
      // Char and Decimal have their own cases above, so this catches types that cannot be stored
      // as primitives.
      if (size <= 0) return Fail("bad primitive type " + std::to_string(static_cast<int>(t)));
      if (Left() < static_cast<size_t>(size)) return Short();
      v = Value::Raw(t, Load(size));
      return true;
    }
  }
}

// Must be called once, before Next, which treats a further header as an error. It logs the header
// itself, because the record does not pass through Next.
bool StreamReader::Header(int32_t& rootId) {
  uint8_t rt;
  if (!U8(rt)) return false;
  if (rt != 0) return Fail("not a serialization stream (no header)");
  int32_t headerId, major, minor;
  if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
  if (major != 1 || minor != 0)
    return Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
  if (recordLog) recordLog->push_back(RecordType::SerializedStreamHeader);
  return true;
}

bool StreamReader::Library() {
  int32_t id;
  std::string name;
  if (!I32(id) || !Str(name)) return false;
  if (!libs_->names.emplace(id, std::move(name)).second)
    return Fail("library id " + std::to_string(id) + " defined twice");
  return true;
}

// Null for an unknown id. Libraries may be defined after their first use, so the answer is final
// only once the records have been read.
const std::string* StreamReader::LibraryName(int32_t id) const {
  auto it = libs_->names.find(id);
  return it == libs_->names.end() ? nullptr : &it->second;
}

int32_t StreamReader::ClassIndexOf(int32_t id) const {
  if (id > 0 && static_cast<size_t>(id) < classByDenseId_.size()) return classByDenseId_[static_cast<size_t>(id)];
  auto it = classBySparseId_.find(id);
  return it == classBySparseId_.end() ? -1 : it->second;
}

// Class records: 1-5.
bool StreamReader::ClassRecord(Record& r) {
  if (!I32(r.id)) return false;
  if (r.type == RecordType::ClassWithId) {
    int32_t meta;
    if (!I32(meta)) return false;
    // The record borrows the layout of an earlier object, named by that object's id, so that
    // object must come first in the stream. Both then share one ClassInfo.
    const int32_t index = ClassIndexOf(meta);
    if (index < 0) return Fail("ClassWithId refers to unknown class " + std::to_string(meta));
    r.classIndex = index;
    r.info = infos_[static_cast<size_t>(index)].get();
    // Charged for each instance, not just for the first: this short record can stand for a class
    // with many members, and the caller creates a slot for each.
    return Budget(r.info->memberNames.size());
  }
  auto info = std::make_shared<ClassInfo>();
  info->system =
      r.type == RecordType::SystemClassWithMembers || r.type == RecordType::SystemClassWithMembersAndTypes;
  // A negative object id is taken as the mark of a value type.
  info->valueType = r.id < 0;
  int32_t count;
  if (!Str(info->name) || !Count(count, "member count")) return false;
  // Each member name takes at least its length byte, so a count above the bytes left cannot be
  // met. Checking it here prevents a large allocation on the word of a few bytes.
  if (static_cast<size_t>(count) > Left()) return Fail("member count beyond the end");
  info->memberNames.resize(static_cast<size_t>(count));
  for (auto& m : info->memberNames)
    if (!Str(m)) return false;
  // Sized once, before the loops below, because pending keeps pointers to the library strings
  // inside these elements. A later resize would leave them dangling.
  info->memberTypes.resize(static_cast<size_t>(count));
  const bool typed =
      r.type == RecordType::SystemClassWithMembersAndTypes || r.type == RecordType::ClassWithMembersAndTypes;
  if (typed) {
    for (auto& t : info->memberTypes)
      if (!BinType(t)) return false;
    // Needs its own loop: the stream holds the type bytes of all members first, followed by the
    // additional information of all members.
    for (auto& t : info->memberTypes) {
      int32_t lib;
      if (!TypeInfo(t, lib)) return false;
      if (t.binary == BinaryType::Class) libs_->pending.emplace_back(&t.library, lib);
    }
  } else {
    auto it = opt_.schemas.find(info->name);
    if (it == opt_.schemas.end())
      return Fail("class " + info->name + " is stored without member types and has no schema");
    const ClassInfo& schema = *it->second;
    for (size_t i = 0; i < info->memberNames.size(); ++i) {
      // Types are looked up by name, so the schema may list its members in another order or have
      // more of them. The stream's order is the one kept, since the values follow in that order.
      const int k = schema.IndexOf(info->memberNames[i]);
      if (k < 0 || static_cast<size_t>(k) >= schema.memberTypes.size())
        return Fail("class " + info->name + ": member " + info->memberNames[i] + " is not in its schema");
      info->memberTypes[i] = schema.memberTypes[static_cast<size_t>(k)];
    }
    if (!info->system) info->library = schema.library;
  }
  if (!info->system) {
    int32_t lib;
    if (!I32(lib)) return false;
    libs_->pending.emplace_back(&info->library, lib);
  }
  if (ClassIndexOf(r.id) >= 0) return Fail("object id " + std::to_string(r.id) + " defined twice");
  const int32_t index = static_cast<int32_t>(infos_.size());
  // Ids are small in any stream a formatter wrote: a table by id, bounded
  // by the input's size, else a map.
  if (r.id > 0 && static_cast<size_t>(r.id) <= in_.size()) {
    if (classByDenseId_.size() <= static_cast<size_t>(r.id))
      classByDenseId_.resize(std::max(static_cast<size_t>(r.id) + 1, classByDenseId_.size() * 2), -1);
    classByDenseId_[static_cast<size_t>(r.id)] = index;
  } else {
    classBySparseId_.emplace(r.id, index);
  }
  r.classIndex = index;
  r.info = info.get();
  infos_.push_back(std::move(info));
  return Budget(r.info->memberNames.size());
}

// Reads the array's description but not its elements; the caller reads those next, from the same
// position.
bool StreamReader::ArrayRecord(Record& r) {
  if (!I32(r.id)) return false;
  ArrayShape& shape = r.shape;
  // The caller may pass the same Record again and again, so a class name or library left from the
  // previous array has to be cleared.
  shape.element = MemberType{};
  r.elementLibrary = 0;
  if (r.type != RecordType::BinaryArray) {
    int32_t len;
    if (!Count(len, "array length")) return false;
    shape.type = BinaryArrayType::Single;
    shape.lengths.assign(1, len);
    shape.lowerBounds.assign(1, 0);
    if (r.type == RecordType::ArraySinglePrimitive) {
      shape.element.binary = BinaryType::Primitive;
      if (!PrimType(shape.element.primitive)) return false;
      if (shape.element.primitive == PrimitiveType::Null || shape.element.primitive == PrimitiveType::String)
        return Fail("bad primitive array type");
    } else {
      shape.element.binary = r.type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    r.length = static_cast<size_t>(len);
  } else {
    uint8_t type;
    int32_t rank;
    if (!U8(type) || !I32(rank)) return false;
    if (type > 5) return Fail("bad array type " + std::to_string(type));
    if (rank < 1 || rank > 32) return Fail("bad array rank " + std::to_string(rank));
    shape.type = static_cast<BinaryArrayType>(type);
    shape.lengths.assign(static_cast<size_t>(rank), 0);
    shape.lowerBounds.assign(static_cast<size_t>(rank), 0);
    size_t total = 1;
    for (auto& l : shape.lengths) {
      if (!Count(l, "array length")) return false;
      // Dividing the limit tests the product before it is formed, so total cannot overflow. With a
      // limit of 5000, lengths 100 and 60 fail, since 100 is more than 5000 / 60 = 83. A zero
      // length skips the division and makes the total 0.
      if (l != 0 && total > slotLimit_ / static_cast<size_t>(l)) return Fail("array too large");
      total *= static_cast<size_t>(l);
    }
    // Lower bounds are stored only for the offset kinds of array; for the others they stay 0, and
    // reading them would swallow the bytes that follow.
    if (shape.type == BinaryArrayType::SingleOffset || shape.type == BinaryArrayType::JaggedOffset ||
        shape.type == BinaryArrayType::RectangularOffset)
      for (auto& b : shape.lowerBounds)
        if (!I32(b)) return false;
    if (!BinType(shape.element) || !TypeInfo(shape.element, r.elementLibrary)) return false;
    if (shape.element.binary == BinaryType::Class) libs_->used.push_back(r.elementLibrary);
    r.length = total;
  }
  if (!Budget(r.length)) return false;
  if (shape.element.binary == BinaryType::Primitive) {
    const int size = detail::PrimitiveSize(shape.element.primitive);
    // Primitive elements are stored one after the other, so their number is limited by the bytes
    // left; Char and Decimal are counted as at least one byte each. Other elements have no such
    // limit, because one short record can stand for a long run of nulls, so there the budget alone
    // applies.
    if (r.length > Left() / static_cast<size_t>(size > 0 ? size : 1)) return Fail("array length beyond the end");
  }
  return true;
}

// Delivers the next record that matters to the caller; library records are taken in here and the
// loop goes on. Just the fields belonging to r.type are set, and the rest may be left from an
// earlier record.
bool StreamReader::Next(Record& r) {
  for (;;) {
    uint8_t b;
    if (!U8(b)) return false;
    if (b > 17) {
      // Steps back so that the error gives the offset of the type byte itself.
      --pos_;
      if (b >= 18 && b <= 22) return Fail("unsupported record type " + std::to_string(b) + " (remoting records)");
      return Fail("unknown record type " + std::to_string(b));
    }
    r.type = static_cast<RecordType>(b);
    if (recordLog) recordLog->push_back(r.type);
    switch (r.type) {
      case RecordType::BinaryLibrary:
        if (!Library()) return false;
        continue;
      case RecordType::SerializedStreamHeader: return Fail("unexpected SerializedStreamHeader record");
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return ClassRecord(r);
      case RecordType::BinaryObjectString: return I32(r.id) && Str(r.text);
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ArrayRecord(r);
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType t;
        return PrimType(t) && Primitive(t, r.primitive);
      }
      case RecordType::MemberReference: return I32(r.id);
      case RecordType::ObjectNull: r.nulls = 1; return true;
      case RecordType::ObjectNullMultiple256: {
        uint8_t c;
        if (!U8(c)) return false;
        r.nulls = c;
        // Refusing empty runs means that each accepted null record fills at least one slot.
        return c > 0 || Fail("null run of 0");
      }
      case RecordType::ObjectNullMultiple: {
        int32_t c;
        if (!I32(c)) return false;
        if (c < 1) return Fail("null run of " + std::to_string(c));
        r.nulls = static_cast<uint32_t>(c);
        return true;
      }
      case RecordType::MessageEnd: return true;
    }
  }
}

bool StreamReader::Finish() {
  // Must come first: after a failed class record, pending can hold pointers into a ClassInfo that
  // has already been destroyed, and the loop below would write through them.
  if (!ok()) return false;
  for (auto& [target, id] : libs_->pending) {
    const std::string* name = LibraryName(id);
    if (!name) return Fail("unknown library id " + std::to_string(id));
    *target = *name;
  }
  libs_->pending.clear();
  for (int32_t id : libs_->used)
    if (!LibraryName(id)) return Fail("unknown library id " + std::to_string(id));
  return true;
}

// ---- Read: a Graph ----

class Reader {
 public:
  Reader(std::span<const uint8_t> in, const ReadOptions& opt, ReadResult& out)
      : opt_(opt), out_(out), g_(out.graph), r_(in, opt) {
    // The log goes straight into the result, so the records seen before a failure can still be
    // looked at.
    r_.recordLog = &out.records;
  }

  void Run() {
    // The order matters. Resolve dereferences library names that Finish has verified, and
    // CheckShape starts from the root that Resolve sets; && stops at the first step that fails.
    if (r_.Header(rootId_) && ReadRecords() && r_.Finish() && Resolve() && CheckShape()) {
      // Reading ends at MessageEnd, so this can be less than the input's size. Bytes after it are
      // not an error here.
      out_.consumed = r_.position();
      return;
    }
    if (out_.error.empty()) out_.error = r_.error();
    // Without a root, a partly read graph cannot be taken for a result.
    g_.setRoot(nullptr);
  }

 private:
  // An object whose slots are still being read; next is the index of the slot to fill.
  struct Frame {
    Node* node;
    size_t next;
  };
  // A slot that refers to an object by id. It is kept as owner and index and filled in by Resolve,
  // since the object may come later in the stream.
  struct RefFix {
    Node* node;
    size_t index;
    int32_t id;
  };

  bool Fail(const std::string& msg) { return r_.Fail(msg); }

  // Classes, strings and arrays share one set of ids, so an id can be used for just one of them.
  // Negative ids are accepted, but 0 is not.
  bool Register(int32_t id, Node* n) {
    if (id == 0) return Fail("object id 0");
    n->id_ = id;
    if (!objects_.emplace(id, n).second) return Fail("object id " + std::to_string(id) + " defined twice");
    return true;
  }

  // The node of an object record (class, string or array); nullptr when the
  // record defines no object (no error) or on error.
  Node* ObjectRecord(bool& isObject) {
    isObject = true;
    switch (rec_.type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        Node* n = g_.NewClass(r_.ClassAt(rec_.classIndex));
        return Register(rec_.id, n) ? n : nullptr;
      }
      case RecordType::BinaryObjectString: {
        Node* n = g_.NewString(std::string(rec_.text));
        return Register(rec_.id, n) ? n : nullptr;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const bool classElement = rec_.shape.element.binary == BinaryType::Class;
        Node* n = g_.NewArray(rec_.shape);
        if (!Register(rec_.id, n)) return nullptr;
        // The name may not be known yet, so the address inside the new node is queued. The node
        // stays in place on the heap, which keeps the address valid until Resolve.
        if (classElement) libFixes_.emplace_back(&n->shape_.element.library, rec_.elementLibrary);
        if (n->shape_.element.binary == BinaryType::Primitive) {
          // The elements follow the array record directly, without records of their own, so they
          // are read at once. Push relies on this and leaves such arrays off the stack.
          const PrimitiveType t = n->shape_.element.primitive;
          for (Value& v : n->values_)
            if (!r_.Primitive(t, v)) return nullptr;
        }
        return n;
      }
      default: isObject = false; return nullptr;
    }
  }

  bool Push(Node* n) {
    // Strings, empty arrays and classes without members have no slots to read, so they need no
    // frame and do not count towards the depth.
    if (n->values_.empty()) return true;
    if (n->IsArray() && n->shape_.element.binary == BinaryType::Primitive) return true;
    if (stack_.size() >= opt_.maxDepth) return Fail("records nested too deeply");
    stack_.push_back({n, 0});
    return true;
  }

  // The elements of an array share one declared type, while each member of a class has its own.
  static const MemberType& SlotType(const Node* n, size_t i) {
    return n->IsArray() ? n->shape_.element : n->info_->memberTypes[i];
  }

  bool ReadRecords() {
    for (;;) {
      // With an empty stack the record stands at the top level, where an object or the end of the
      // message may come. Nulls, references and boxed primitives need a slot to go into, so they
      // are refused here.
      if (stack_.empty()) {
        if (!r_.Next(rec_)) return false;
        if (rec_.type == RecordType::MessageEnd) return true;
        bool isObject;
        Node* n = ObjectRecord(isObject);
        if (!isObject) return Fail(std::string("unexpected ") + RecordTypeName(rec_.type) + " record");
        if (!n || !Push(n)) return false;
        continue;
      }
      // An index rather than a reference to the frame, because Push can make the vector move its
      // elements.
      const size_t top = stack_.size() - 1;
      Node* owner = stack_[top].node;
      const size_t index = stack_[top].next;
      if (index >= owner->values_.size()) {
        stack_.pop_back();
        continue;
      }
      const MemberType& type = SlotType(owner, index);
      // Primitive members are stored as bare values. Calling Next here would take their first byte
      // for a record type.
      if (type.binary == BinaryType::Primitive) {
        if (!r_.Primitive(type.primitive, owner->values_[index])) return false;
        ++stack_[top].next;
        continue;
      }
      if (!r_.Next(rec_)) return false;
      switch (rec_.type) {
        case RecordType::ObjectNull:
          owner->values_[index] = Value();
          ++stack_[top].next;
          continue;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          const size_t count = rec_.nulls;
          // Here index is below the number of values, so the subtraction cannot wrap. With 5 slots
          // and index 3, a run of 2 fits and a run of 3 is refused.
          if (count > owner->values_.size() - index)
            return Fail("null run of " + std::to_string(count) + " does not fit");
          for (size_t i = 0; i < count; ++i) {
            // A run in a class can span members of different types, so each slot is checked, not
            // just the first.
            if (SlotType(owner, index + i).binary == BinaryType::Primitive)
              return Fail("null run over a primitive member");
            owner->values_[index + i] = Value();
          }
          stack_[top].next += count;
          continue;
        }
        case RecordType::MemberReference:
          // The slot stays null for now, and its type is checked in Resolve, when the target is
          // known.
          refs_.push_back({owner, index, rec_.id});
          ++stack_[top].next;
          continue;
        case RecordType::MemberPrimitiveTyped:
          // A primitive with its type in front is a boxed value, which an Object slot alone can
          // hold.
          if (type.binary != BinaryType::Object)
            return Fail("a boxed primitive in a " + detail::Describe(type) + " member");
          owner->values_[index] = rec_.primitive;
          ++stack_[top].next;
          continue;
        case RecordType::MessageEnd: return Fail("unexpected MessageEnd record");
        default: break;
      }
      bool isObject;
      Node* n = ObjectRecord(isObject);
      if (!isObject) return Fail(std::string("unexpected ") + RecordTypeName(rec_.type) + " record");
      if (!n) return false;
      // ObjectRecord may have grown the graph but never the owner's values.
      if (!detail::Fits(type, *n))
        return Fail(std::string("a ") + RecordTypeName(rec_.type) + " record in a " + detail::Describe(type) +
                    " member");
      owner->values_[index] = Value(n);
      // Advanced before the child is pushed, so that once the child's frame is done, reading
      // resumes at the owner's next slot.
      ++stack_[top].next;
      if (!Push(n)) return false;
    }
  }

  bool Resolve() {
    for (auto& [target, id] : libFixes_) *target = *r_.LibraryName(id);  // checked by Finish
    for (const RefFix& r : refs_) {
      auto it = objects_.find(r.id);
      if (it == objects_.end()) return Fail("unresolved reference to object " + std::to_string(r.id));
      const MemberType& type = SlotType(r.node, r.index);
      // The same test as for objects read in place, so a reference cannot bring in a node that the
      // slot's type would have refused.
      if (!detail::Fits(type, *it->second))
        return Fail("reference to object " + std::to_string(r.id) + " in a " + detail::Describe(type) + " member");
      r.node->values_[r.index] = Value(it->second);
    }
    auto root = objects_.find(rootId_);
    if (root == objects_.end()) return Fail("root object " + std::to_string(rootId_) + " missing");
    g_.setRoot(root->second);
    return true;
  }

  // Refuses cycles and reference chains deeper than maxDepth, so that code
  // walking the result recursively stays bounded.
  bool CheckShape() {
    // With cycles allowed the depth is not checked either, so a caller that sets this option has
    // to bound its own walk.
    if (opt_.allowCycles) return true;
    // Depth-first search on an explicit stack. A finished node's height is the number of nodes on
    // the longest chain below it, itself included, so a leaf has height 1. Remembering it means
    // that a shared object is walked once.
    std::unordered_map<const Node*, int32_t> height;  // -1 while on the path
    struct Step {
      const Node* node;
      size_t next;
      int32_t best;
    };
    std::vector<Step> path;
    path.push_back({g_.root(), 0, 0});
    height[g_.root()] = -1;
    while (!path.empty()) {
      Step& s = path.back();
      if (s.next < s.node->values_.size()) {
        const Node* child = s.node->values_[s.next++].node();
        if (!child) continue;
        auto it = height.find(child);
        if (it == height.end()) {
          if (path.size() >= opt_.maxDepth) return Fail("objects nested too deeply");
          height.emplace(child, -1);
          // This can move the vector's elements and leave s dangling, so nothing may use s after
          // it in this round.
          path.push_back({child, 0, 0});
        } else if (it->second < 0) {
          // A child still marked -1 lies on the current path, so it leads back to itself. A shared
          // object that is already finished has a positive height and is fine.
          return Fail("reference cycle through object " + std::to_string(child->id_));
        } else if (it->second > s.best) {
          s.best = it->second;
        }
        continue;
      }
      const int32_t h = s.best + 1;
      // The path length alone would miss chains through shared objects, which are not walked
      // again. With a limit of 3, let the root hold S, of height 2, and X, which also holds S: the
      // path stays within 3, but X gets height 3 and the root 4, which is refused.
      if (static_cast<size_t>(h) > opt_.maxDepth) return Fail("objects nested too deeply");
      height[s.node] = h;
      path.pop_back();
      // Passes the height up to the parent. It works from the copy h, because s refers to the
      // element just removed.
      if (!path.empty() && h > path.back().best) path.back().best = h;
    }
    return true;
  }

  const ReadOptions& opt_;
  ReadResult& out_;
  Graph& g_;
  StreamReader r_;
  // One record reused for the whole stream; each call to Next overwrites parts of it, so what is
  // needed later must be copied into a node first.
  StreamReader::Record rec_;
  int32_t rootId_ = 0;
  std::vector<Frame> stack_;
  // Every registered object by its id, used to resolve references and to find the root.
  std::unordered_map<int32_t, Node*> objects_;
  std::vector<std::pair<std::string*, int32_t>> libFixes_;
  std::vector<RefFix> refs_;
};

ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options) {
  ReadResult r;
  try {
    // The reader reports bad input through its bool results; the handler is for exceptions from
    // the library, such as a failed allocation. It clears the root as Run does, so the caller sees
    // both kinds of failure in the same way.
    Reader(bytes, options, r).Run();
  } catch (const std::exception& e) {
    r.graph.setRoot(nullptr);
    r.error = std::string("cannot read: ") + e.what();
  }
  return r;
}

}  // namespace bw::nrbf
