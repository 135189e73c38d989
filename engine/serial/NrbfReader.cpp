// MS-NRBF reader. The input is untrusted: every length is checked against
// the bytes left, nesting is kept on an explicit stack of bounded depth,
// every reference is checked once the stream has been read, and any fault
// becomes an error message in the result.
#include <cstring>
#include <exception>
#include <unordered_map>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfDetail.h"

namespace bw::nrbf {

class Reader {
 public:
  Reader(std::span<const uint8_t> in, const ReadOptions& opt, ReadResult& out)
      : in_(in), opt_(opt), out_(out), g_(out.graph) {}

  void Run() {
    if (ReadHeader() && ReadRecords() && Resolve() && CheckShape()) {
      out_.consumed = pos_;
      return;
    }
    g_.setRoot(nullptr);
  }

 private:
  struct Frame {
    Node* node;
    size_t next;
  };
  struct RefFix {
    Node* node;
    size_t index;
    int32_t id;
  };
  struct LibFix {
    std::string* target;
    int32_t id;
  };

  // ---- bytes ----
  bool Fail(const std::string& msg) {
    if (out_.error.empty()) out_.error = "offset " + std::to_string(pos_) + ": " + msg;
    return false;
  }
  size_t Left() const { return in_.size() - pos_; }
  bool Need(size_t n) { return n <= Left() || Fail("stream ends early"); }
  bool U8(uint8_t& v) {
    if (!Need(1)) return false;
    v = in_[pos_++];
    return true;
  }
  bool Le(int bytes, uint64_t& v) {
    if (!Need(static_cast<size_t>(bytes))) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{in_[pos_ + i]} << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return true;
  }
  bool I32(int32_t& v) {
    uint64_t b;
    if (!Le(4, b)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(b));
    return true;
  }
  bool Count(int32_t& v, const char* what) {
    if (!I32(v)) return false;
    return v >= 0 || Fail(std::string("negative ") + what);
  }
  bool Str(std::string& s) {
    uint32_t len = 0;
    for (int i = 0;; ++i) {
      uint8_t b;
      if (!U8(b)) return false;
      if (i == 4 && b > 0x07) return Fail("bad string length");
      len |= uint32_t{b & 0x7Fu} << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) return Fail("bad string length");
    }
    if (len > Left()) return Fail("string length " + std::to_string(len) + " beyond the end");
    s.assign(reinterpret_cast<const char*>(in_.data() + pos_), len);
    pos_ += len;
    return true;
  }
  bool Budget(size_t n) {
    if (n > opt_.maxSlots || slots_ > opt_.maxSlots - n) return Fail("too many members and elements");
    slots_ += n;
    return true;
  }

  bool PrimType(PrimitiveType& t) {
    uint8_t b;
    if (!U8(b)) return false;
    t = static_cast<PrimitiveType>(b);
    return detail::PrimitiveSize(t) >= 0 || Fail("bad primitive type " + std::to_string(b));
  }

  bool Primitive(PrimitiveType t, Value& v) {
    switch (t) {
      case PrimitiveType::Char: {
        uint8_t b;
        if (!U8(b)) return false;
        int more = 0;
        uint32_t cp = b;
        if (b < 0x80) more = 0;
        else if (b >= 0xC2 && b <= 0xDF) more = 1, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) more = 2, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) more = 3, cp = b & 0x07;
        else return Fail("bad UTF-8 in a char");
        for (int i = 0; i < more; ++i) {
          if (!U8(b)) return false;
          if ((b & 0xC0) != 0x80) return Fail("bad UTF-8 in a char");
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
        uint8_t b;
        if (!U8(b)) return false;
        v = Value::Boolean(b != 0);
        return true;
      }
      default: {
        const int size = detail::PrimitiveSize(t);
        if (size <= 0) return Fail("bad primitive type " + std::to_string(static_cast<int>(t)));
        uint64_t bits;
        if (!Le(size, bits)) return false;
        v = Value::Raw(t, bits);
        return true;
      }
    }
  }

  // ---- records ----
  bool ReadHeader() {
    uint8_t rt;
    if (!U8(rt)) return false;
    if (rt != 0) return Fail("not a serialization stream (no header)");
    int32_t headerId, major, minor;
    if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0)
      return Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
    out_.records.push_back(RecordType::SerializedStreamHeader);
    return true;
  }

  bool Library() {
    int32_t id;
    std::string name;
    if (!I32(id) || !Str(name)) return false;
    if (!libs_.emplace(id, std::move(name)).second)
      return Fail("library id " + std::to_string(id) + " defined twice");
    return true;
  }

  bool Register(int32_t id, Node* n) {
    if (id == 0) return Fail("object id 0");
    n->id_ = id;
    if (!objects_.emplace(id, n).second)
      return Fail("object id " + std::to_string(id) + " defined twice");
    return true;
  }

  // Additional type information of a member type. `lib` receives the
  // library id of a Class type (resolved once the whole stream is read).
  bool TypeInfo(MemberType& t, int32_t& lib) {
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

  bool BinType(MemberType& t) {
    uint8_t b;
    if (!U8(b)) return false;
    if (b > 7) return Fail("bad binary type " + std::to_string(b));
    t.binary = static_cast<BinaryType>(b);
    return true;
  }

  Node* NewClassNode(const ClassInfoPtr& info, int32_t id) {
    if (!Budget(info->memberNames.size())) return nullptr;
    Node* n = g_.NewClass(info);
    if (!Register(id, n)) return nullptr;
    return n;
  }

  // Class records: 1-5.
  Node* ClassRecord(RecordType rt) {
    int32_t id;
    if (!I32(id)) return nullptr;
    if (rt == RecordType::ClassWithId) {
      int32_t meta;
      if (!I32(meta)) return nullptr;
      auto it = metas_.find(meta);
      if (it == metas_.end()) {
        Fail("ClassWithId refers to unknown class " + std::to_string(meta));
        return nullptr;
      }
      return NewClassNode(it->second, id);
    }
    auto info = std::make_shared<ClassInfo>();
    info->system = rt == RecordType::SystemClassWithMembers ||
                   rt == RecordType::SystemClassWithMembersAndTypes;
    info->valueType = id < 0;
    int32_t count;
    if (!Str(info->name) || !Count(count, "member count")) return nullptr;
    if (static_cast<size_t>(count) > Left()) {
      Fail("member count beyond the end");
      return nullptr;
    }
    info->memberNames.resize(static_cast<size_t>(count));
    for (auto& m : info->memberNames)
      if (!Str(m)) return nullptr;
    info->memberTypes.resize(static_cast<size_t>(count));
    const bool typed = rt == RecordType::SystemClassWithMembersAndTypes ||
                       rt == RecordType::ClassWithMembersAndTypes;
    if (typed) {
      for (auto& t : info->memberTypes)
        if (!BinType(t)) return nullptr;
      std::vector<int32_t> libs(info->memberTypes.size());
      for (size_t i = 0; i < libs.size(); ++i)
        if (!TypeInfo(info->memberTypes[i], libs[i])) return nullptr;
      for (size_t i = 0; i < libs.size(); ++i)
        if (info->memberTypes[i].binary == BinaryType::Class)
          pendingLibs_.push_back({&info->memberTypes[i].library, libs[i]});
    } else {
      auto it = opt_.schemas.find(info->name);
      if (it == opt_.schemas.end()) {
        Fail("class " + info->name + " is stored without member types and has no schema");
        return nullptr;
      }
      const ClassInfo& schema = *it->second;
      for (size_t i = 0; i < info->memberNames.size(); ++i) {
        const int k = schema.IndexOf(info->memberNames[i]);
        if (k < 0 || static_cast<size_t>(k) >= schema.memberTypes.size()) {
          Fail("class " + info->name + ": member " + info->memberNames[i] + " is not in its schema");
          return nullptr;
        }
        info->memberTypes[i] = schema.memberTypes[static_cast<size_t>(k)];
      }
      if (!info->system) info->library = schema.library;
    }
    if (!info->system) {
      int32_t lib;
      if (!I32(lib)) return nullptr;
      pendingLibs_.push_back({&info->library, lib});
    }
    if (!metas_.emplace(id, info).second) {
      Fail("object id " + std::to_string(id) + " defined twice");
      return nullptr;
    }
    return NewClassNode(info, id);
  }

  Node* NewArrayNode(ArrayShape shape, size_t total, int32_t id) {
    if (!Budget(total)) return nullptr;
    const bool prim = shape.element.binary == BinaryType::Primitive;
    if (prim) {
      const int size = detail::PrimitiveSize(shape.element.primitive);
      if (total > Left() / static_cast<size_t>(size > 0 ? size : 1)) {
        Fail("array length beyond the end");
        return nullptr;
      }
    }
    Node* n = g_.NewArray(std::move(shape));
    if (!Register(id, n)) return nullptr;
    if (prim) {
      const PrimitiveType t = n->shape_.element.primitive;
      for (Value& v : n->values_)
        if (!Primitive(t, v)) return nullptr;
    }
    return n;
  }

  Node* ArrayRecord(RecordType rt) {
    int32_t id;
    if (!I32(id)) return nullptr;
    ArrayShape shape;
    if (rt != RecordType::BinaryArray) {
      int32_t len;
      if (!Count(len, "array length")) return nullptr;
      shape.lengths = {len};
      shape.lowerBounds = {0};
      if (rt == RecordType::ArraySinglePrimitive) {
        shape.element.binary = BinaryType::Primitive;
        if (!PrimType(shape.element.primitive)) return nullptr;
        if (shape.element.primitive == PrimitiveType::Null ||
            shape.element.primitive == PrimitiveType::String) {
          Fail("bad primitive array type");
          return nullptr;
        }
      } else {
        shape.element.binary =
            rt == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
      return NewArrayNode(std::move(shape), static_cast<size_t>(len), id);
    }
    uint8_t type;
    int32_t rank;
    if (!U8(type) || !I32(rank)) return nullptr;
    if (type > 5) {
      Fail("bad array type " + std::to_string(type));
      return nullptr;
    }
    if (rank < 1 || rank > 32) {
      Fail("bad array rank " + std::to_string(rank));
      return nullptr;
    }
    shape.type = static_cast<BinaryArrayType>(type);
    shape.lengths.assign(static_cast<size_t>(rank), 0);
    shape.lowerBounds.assign(static_cast<size_t>(rank), 0);
    size_t total = 1;
    for (auto& l : shape.lengths) {
      if (!Count(l, "array length")) return nullptr;
      if (l != 0 && total > opt_.maxSlots / static_cast<size_t>(l)) {
        Fail("array too large");
        return nullptr;
      }
      total *= static_cast<size_t>(l);
    }
    if (shape.type == BinaryArrayType::SingleOffset || shape.type == BinaryArrayType::JaggedOffset ||
        shape.type == BinaryArrayType::RectangularOffset)
      for (auto& b : shape.lowerBounds)
        if (!I32(b)) return nullptr;
    int32_t lib;
    if (!BinType(shape.element) || !TypeInfo(shape.element, lib)) return nullptr;
    const bool classElement = shape.element.binary == BinaryType::Class;
    Node* n = NewArrayNode(std::move(shape), total, id);
    if (n && classElement) pendingLibs_.push_back({&n->shape_.element.library, lib});
    return n;
  }

  // Reads a record that defines an object (class, string or array).
  // Returns nullptr when `rt` is not such a record (no error) or on error.
  Node* ObjectRecord(RecordType rt, bool& isObject) {
    isObject = true;
    switch (rt) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return ClassRecord(rt);
      case RecordType::BinaryObjectString: {
        int32_t id;
        std::string s;
        if (!I32(id) || !Str(s)) return nullptr;
        Node* n = g_.NewString(std::move(s));
        return Register(id, n) ? n : nullptr;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ArrayRecord(rt);
      default: isObject = false; return nullptr;
    }
  }

  bool Push(Node* n) {
    if (n->values_.empty()) return true;
    if (n->IsArray() && n->shape_.element.binary == BinaryType::Primitive) return true;
    if (stack_.size() >= opt_.maxDepth) return Fail("records nested too deeply");
    stack_.push_back({n, 0});
    return true;
  }

  static const MemberType& SlotType(const Node* n, size_t i) {
    return n->IsArray() ? n->shape_.element : n->info_->memberTypes[i];
  }

  bool RecordByte(RecordType& rt) {
    uint8_t b;
    if (!U8(b)) return false;
    if (b > 17) {
      --pos_;
      if (b >= 18 && b <= 22)
        return Fail("unsupported record type " + std::to_string(b) + " (remoting records)");
      return Fail("unknown record type " + std::to_string(b));
    }
    rt = static_cast<RecordType>(b);
    out_.records.push_back(rt);
    return true;
  }

  bool ReadRecords() {
    for (;;) {
      if (stack_.empty()) {
        RecordType rt;
        if (!RecordByte(rt)) return false;
        if (rt == RecordType::MessageEnd) return true;
        if (rt == RecordType::BinaryLibrary) {
          if (!Library()) return false;
          continue;
        }
        bool isObject;
        Node* n = ObjectRecord(rt, isObject);
        if (!isObject) return Fail(std::string("unexpected ") + RecordTypeName(rt) + " record");
        if (!n || !Push(n)) return false;
        continue;
      }
      const size_t top = stack_.size() - 1;
      Node* owner = stack_[top].node;
      const size_t index = stack_[top].next;
      if (index >= owner->values_.size()) {
        stack_.pop_back();
        continue;
      }
      const MemberType& type = SlotType(owner, index);
      Value& slot = owner->values_[index];
      if (type.binary == BinaryType::Primitive) {
        if (!Primitive(type.primitive, slot)) return false;
        ++stack_[top].next;
        continue;
      }
      RecordType rt;
      if (!RecordByte(rt)) return false;
      switch (rt) {
        case RecordType::BinaryLibrary:
          if (!Library()) return false;
          continue;
        case RecordType::ObjectNull:
          slot = Value();
          ++stack_[top].next;
          continue;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          int32_t count;
          if (rt == RecordType::ObjectNullMultiple) {
            if (!I32(count)) return false;
          } else {
            uint8_t c;
            if (!U8(c)) return false;
            count = c;
          }
          if (count < 1 || static_cast<size_t>(count) > owner->values_.size() - index)
            return Fail("null run of " + std::to_string(count) + " does not fit");
          for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            if (SlotType(owner, index + i).binary == BinaryType::Primitive)
              return Fail("null run over a primitive member");
            owner->values_[index + i] = Value();
          }
          stack_[top].next += static_cast<size_t>(count);
          continue;
        }
        case RecordType::MemberReference: {
          int32_t id;
          if (!I32(id)) return false;
          refs_.push_back({owner, index, id});
          ++stack_[top].next;
          continue;
        }
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType t;
          if (!PrimType(t)) return false;
          if (type.binary != BinaryType::Object)
            return Fail("a boxed primitive in a " + detail::Describe(type) + " member");
          if (!Primitive(t, slot)) return false;
          ++stack_[top].next;
          continue;
        }
        default: break;
      }
      bool isObject;
      Node* n = ObjectRecord(rt, isObject);
      if (!isObject) return Fail(std::string("unexpected ") + RecordTypeName(rt) + " record");
      if (!n) return false;
      // ObjectRecord may have grown the graph but never the owner's values.
      if (!detail::Fits(type, *n))
        return Fail(std::string("a ") + RecordTypeName(rt) + " record in a " +
                    detail::Describe(type) + " member");
      owner->values_[index] = Value(n);
      ++stack_[top].next;
      if (!Push(n)) return false;
    }
  }

  bool Resolve() {
    for (const LibFix& f : pendingLibs_) {
      auto it = libs_.find(f.id);
      if (it == libs_.end()) return Fail("unknown library id " + std::to_string(f.id));
      *f.target = it->second;
    }
    for (const RefFix& r : refs_) {
      auto it = objects_.find(r.id);
      if (it == objects_.end()) return Fail("unresolved reference to object " + std::to_string(r.id));
      const MemberType& type = SlotType(r.node, r.index);
      if (!detail::Fits(type, *it->second))
        return Fail("reference to object " + std::to_string(r.id) + " in a " +
                    detail::Describe(type) + " member");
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
    if (opt_.allowCycles) return true;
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
          path.push_back({child, 0, 0});
        } else if (it->second < 0) {
          return Fail("reference cycle through object " + std::to_string(child->id_));
        } else if (it->second > s.best) {
          s.best = it->second;
        }
        continue;
      }
      const int32_t h = s.best + 1;
      if (static_cast<size_t>(h) > opt_.maxDepth) return Fail("objects nested too deeply");
      height[s.node] = h;
      path.pop_back();
      if (!path.empty() && h > path.back().best) path.back().best = h;
    }
    return true;
  }

  std::span<const uint8_t> in_;
  const ReadOptions& opt_;
  ReadResult& out_;
  Graph& g_;
  size_t pos_ = 0;
  size_t slots_ = 0;
  int32_t rootId_ = 0;
  std::vector<Frame> stack_;
  std::unordered_map<int32_t, Node*> objects_;
  std::unordered_map<int32_t, ClassInfoPtr> metas_;
  std::unordered_map<int32_t, std::string> libs_;
  std::vector<LibFix> pendingLibs_;
  std::vector<RefFix> refs_;
};

ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options) {
  ReadResult r;
  try {
    Reader(bytes, options, r).Run();
  } catch (const std::exception& e) {
    r.graph.setRoot(nullptr);
    r.error = std::string("cannot read: ") + e.what();
  }
  return r;
}

}  // namespace bw::nrbf
