#include "data/player/PlayerVoCodec.h"

#include <type_traits>
#include <unordered_map>
#include <utility>

#include "data/player/SaveSchema.h"
#include "engine/serial/Nrbf.h"

namespace {

namespace nrbf = bw::nrbf;
using nrbf::MemberType;
using nrbf::Node;
using nrbf::Value;

// Kinds of member ----------------------------------------------------------

template <class T>
struct ListOf {
  static constexpr bool value = false;
};
template <class E>
struct ListOf<std::shared_ptr<std::vector<E>>> {
  static constexpr bool value = true;
  using Element = E;
};
template <class T>
struct DicOf {
  static constexpr bool value = false;
};
template <class K, class V>
struct DicOf<std::shared_ptr<OrderedDic<K, V>>> {
  static constexpr bool value = true;
  using Key = K;
  using Val = V;
};
template <class T>
struct RecordOf {
  static constexpr bool value = false;
};
template <class R>
struct RecordOf<std::shared_ptr<R>> {
  static constexpr bool value = !ListOf<std::shared_ptr<R>>::value && !DicOf<std::shared_ptr<R>>::value;
  using Record = R;
};
template <class T>
struct IsIntVector : std::is_same<T, std::vector<int>> {};

template <class T>
const void* TypeTag() {
  static const char tag = 0;
  return &tag;
}

const std::string& Library() {
  static const std::string lib(PlayerVoCodec::kLibrary);
  return lib;
}

// The declared type of a member of C++ type T.
template <class T>
const MemberType& TypeOf() {
  static const MemberType type = [] {
    if constexpr (std::is_same_v<T, bool>) {
      return MemberType::Boolean();
    } else if constexpr (std::is_same_v<T, int>) {
      return MemberType::Int32();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return MemberType::Int64();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return MemberType::String();
    } else if constexpr (std::is_enum_v<T>) {
      return MemberType::Class(std::string(SaveClass<T>::name), Library());
    } else if constexpr (IsIntVector<T>::value) {
      return MemberType::SystemClass(nrbf::Graph::ListTypeName(MemberType::Int32()));
    } else if constexpr (ListOf<T>::value) {
      return MemberType::SystemClass(nrbf::Graph::ListTypeName(TypeOf<typename ListOf<T>::Element>()));
    } else if constexpr (DicOf<T>::value) {
      return MemberType::SystemClass(
          nrbf::Graph::DictionaryTypeName(TypeOf<typename DicOf<T>::Key>(), TypeOf<typename DicOf<T>::Val>()));
    } else {
      static_assert(RecordOf<T>::value, "no stored form for this member type");
      return MemberType::Class(std::string(SaveClass<typename RecordOf<T>::Record>::name), Library());
    }
  }();
  return type;
}

struct InfoCollector {
  std::vector<std::pair<std::string, MemberType>> members;
  template <class T>
  void operator()(const char* name, T&) {
    members.emplace_back(name, TypeOf<T>());
  }
  void TextArray(const char* name, ::TextArray&) { members.emplace_back(name, MemberType::StringArray()); }
};

// The class record of a saved record type, made once.
template <class R>
const nrbf::ClassInfoPtr& InfoOf() {
  static const nrbf::ClassInfoPtr info = [] {
    R sample;
    InfoCollector c;
    SaveMembers(sample, c);
    return nrbf::MakeClassInfo(std::string(SaveClass<R>::name), Library(), std::move(c.members));
  }();
  return info;
}

template <class E>
const nrbf::ClassInfoPtr& EnumInfoOf() {
  static const nrbf::ClassInfoPtr info =
      nrbf::MakeClassInfo(std::string(SaveClass<E>::name), Library(), {{"value__", MemberType::Int32()}}, true);
  return info;
}

struct PtrKey {
  const void* ptr;
  const void* tag;
  bool operator==(const PtrKey&) const = default;
};
struct PtrKeyHash {
  size_t operator()(const PtrKey& k) const noexcept {
    return std::hash<const void*>{}(k.ptr) ^ (std::hash<const void*>{}(k.tag) << 1);
  }
};

// Writing ------------------------------------------------------------------

class GraphWriter {
 public:
  nrbf::Graph graph;

  GraphWriter() { seen_.reserve(4096); }

  template <class T>
  Value Put(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return Value::Boolean(v);
    } else if constexpr (std::is_same_v<T, int>) {
      return Value::Int32(v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return Value::Int64(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return graph.Str(v);
    } else if constexpr (std::is_enum_v<T>) {
      // Enumeration values are written inline wherever they stand, so one
      // node per value serves every holder.
      const int32_t x = static_cast<int32_t>(v);
      std::vector<Node*>& nodes = enums_[TypeTag<T>()];
      if (x >= 0 && x < 64) {
        if (nodes.size() <= static_cast<size_t>(x)) nodes.resize(static_cast<size_t>(x) + 1, nullptr);
        if (!nodes[static_cast<size_t>(x)]) nodes[static_cast<size_t>(x)] = NewEnum<T>(x);
        return Value(nodes[static_cast<size_t>(x)]);
      }
      return Value(NewEnum<T>(x));
    } else if constexpr (IsIntVector<T>::value) {
      std::vector<Value> items;
      items.reserve(v.size());
      for (int x : v) items.push_back(Value::Int32(x));
      return Value(graph.NewList(MemberType::Int32(), std::move(items)));
    } else if constexpr (ListOf<T>::value) {
      if (!v) return Value::Null();
      if (Node* seen = Seen<T>(v.get())) return Value(seen);
      std::vector<Value> items;
      items.reserve(v->size());
      for (const auto& e : *v) items.push_back(Put(e));
      Node* n = graph.NewList(TypeOf<typename ListOf<T>::Element>(), std::move(items));
      seen_[PtrKey{v.get(), TypeTag<T>()}] = n;
      return Value(n);
    } else if constexpr (DicOf<T>::value) {
      if (!v) return Value::Null();
      if (Node* seen = Seen<T>(v.get())) return Value(seen);
      std::vector<std::pair<Value, Value>> pairs;
      pairs.reserve(v->size());
      for (const auto& [key, val] : *v) pairs.emplace_back(Put(key), Put(val));
      Node* n = graph.NewDictionary(TypeOf<typename DicOf<T>::Key>(), TypeOf<typename DicOf<T>::Val>(),
                                    std::move(pairs));
      seen_[PtrKey{v.get(), TypeTag<T>()}] = n;
      return Value(n);
    } else {
      using R = typename RecordOf<T>::Record;
      if (!v) return Value::Null();
      if (Node* seen = Seen<T>(v.get())) return Value(seen);
      Node* n = graph.NewClass(InfoOf<R>());
      // Known before its members are written, so that a record reached again
      // from inside itself is a reference.
      seen_[PtrKey{v.get(), TypeTag<T>()}] = n;
      Members m{*this, n};
      SaveMembers(*v, m);
      return Value(n);
    }
  }

  Value PutTextArray(const ::TextArray& a) {
    if (!a) return Value::Null();
    Node* n = graph.NewArray(MemberType::String(), a->size());
    for (size_t i = 0; i < a->size(); ++i) n->values()[i] = graph.Str((*a)[i]);
    return Value(n);
  }

 private:
  struct Members {
    GraphWriter& w;
    Node* node;
    size_t i = 0;
    template <class T>
    void operator()(const char*, T& v) {
      node->values()[i++] = w.Put(v);
    }
    void TextArray(const char*, ::TextArray& a) { node->values()[i++] = w.PutTextArray(a); }
  };

  template <class E>
  Node* NewEnum(int32_t x) {
    Node* n = graph.NewClass(EnumInfoOf<E>());
    n->values()[0] = Value::Int32(x);
    return n;
  }

  template <class T>
  Node* Seen(const void* p) const {
    auto it = seen_.find(PtrKey{p, TypeTag<T>()});
    return it == seen_.end() ? nullptr : it->second;
  }

  std::unordered_map<PtrKey, Node*, PtrKeyHash> seen_;
  std::unordered_map<const void*, std::vector<Node*>> enums_;
};

// Reading ------------------------------------------------------------------

class GraphReader {
 public:
  std::string error;

  template <class T>
  void Get(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      out = v.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
      out = v.AsInt();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      out = v.AsInt64();
    } else if constexpr (std::is_same_v<T, std::string>) {
      const std::string* s = v.AsStringPtr();
      if (s) {
        out = *s;
      } else {
        out.clear();
        if (!v.IsNull()) Fail("a text member holds no text");
      }
    } else if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(v.AsInt());
    } else if constexpr (IsIntVector<T>::value) {
      out.clear();
      const Node* n = ListNode(v);
      if (!n) return;
      for (const Value& e : n->Items()) out.push_back(e.AsInt());
    } else if constexpr (ListOf<T>::value) {
      out.reset();
      const Node* n = ListNode(v);
      if (!n) return;
      if (Adopt(n, out)) return;
      out = std::make_shared<typename T::element_type>();
      Remember(n, out);
      auto items = n->Items();
      out->resize(items.size());
      for (size_t i = 0; i < items.size() && error.empty(); ++i) Get(items[i], (*out)[i]);
    } else if constexpr (DicOf<T>::value) {
      out.reset();
      if (v.IsNull()) return;
      const Node* n = v.node();
      if (!n || !n->IsDictionary()) return Fail("a dictionary member holds no dictionary");
      if (Adopt(n, out)) return;
      out = std::make_shared<typename T::element_type>();
      Remember(n, out);
      auto pairs = n->DictionaryPairs();
      out->Reserve(pairs.size());
      for (const auto& [kv, vv] : pairs) {
        if (!error.empty()) return;
        typename DicOf<T>::Key key{};
        typename DicOf<T>::Val val{};
        Get(kv, key);
        Get(vv, val);
        if (!out->Add(std::move(key), std::move(val))) return Fail("a dictionary holds a key twice");
      }
    } else {
      using R = typename RecordOf<T>::Record;
      out.reset();
      if (v.IsNull()) return;
      const Node* n = v.node();
      if (!n || !n->IsClass() || n->className() != SaveClass<R>::name)
        return Fail("expected a record of class " + std::string(SaveClass<R>::name));
      if (Adopt(n, out)) return;
      out = std::make_shared<R>();
      Remember(n, out);
      Members m{*this, n};
      SaveMembers(*out, m);
    }
  }

  void GetTextArray(const Value& v, ::TextArray& out) {
    out.reset();
    if (v.IsNull()) return;
    const Node* n = v.node();
    if (!n || !n->IsArray()) return Fail("a text array member holds no array");
    out = std::make_shared<std::vector<std::string>>();
    out->reserve(n->values().size());
    for (const Value& e : n->values()) {
      const std::string* s = e.AsStringPtr();
      out->push_back(s ? *s : std::string());
    }
  }

 private:
  struct Members {
    GraphReader& r;
    const Node* node;
    template <class T>
    void operator()(const char* name, T& out) {
      const Value* v = node->Find(name);
      if (!v) {
        out = T{};  // a file written before the member existed
        return;
      }
      r.Get(*v, out);
    }
    void TextArray(const char* name, ::TextArray& out) {
      const Value* v = node->Find(name);
      if (!v) {
        out.reset();
        return;
      }
      r.GetTextArray(*v, out);
    }
  };

  struct Made {
    const void* tag;
    std::shared_ptr<void> object;
  };

  void Fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }

  const Node* ListNode(const Value& v) {
    if (v.IsNull()) return nullptr;
    const Node* n = v.node();
    if (!n || !n->IsList()) {
      Fail("a list member holds no list");
      return nullptr;
    }
    return n;
  }

  // An object already made for node n: shared again, if of the same type.
  template <class P>
  bool Adopt(const Node* n, P& out) {
    auto it = made_.find(n);
    if (it == made_.end()) return false;
    if (it->second.tag != TypeTag<P>()) {
      Fail("one object is held as two different types");
      return true;
    }
    out = std::static_pointer_cast<typename P::element_type>(it->second.object);
    return true;
  }
  template <class P>
  void Remember(const Node* n, const P& p) {
    made_[n] = Made{TypeTag<P>(), p};
  }

  std::unordered_map<const Node*, Made> made_{4096};
};

}  // namespace

bool PlayerVoCodec::Encode(const PlayerHolder& holder, std::vector<uint8_t>& out, std::string& error) {
  GraphWriter w;
  std::vector<std::pair<Value, Value>> pairs;
  pairs.reserve(holder.size());
  for (const auto& [key, vo] : holder) pairs.emplace_back(w.Put(key), w.Put(vo));
  Node* root = w.graph.NewDictionary(MemberType::String(), TypeOf<Ref<PlayerVo>>(), std::move(pairs));
  w.graph.setRoot(root);
  nrbf::WriteResult r = nrbf::Write(*root);
  if (!r.ok()) {
    error = r.error;
    return false;
  }
  out = std::move(r.bytes);
  return true;
}

PlayerVoCodec::Decoded PlayerVoCodec::Decode(std::span<const uint8_t> bytes) {
  Decoded d;
  nrbf::ReadResult r = nrbf::Read(bytes);
  if (!r.ok()) {
    d.error = r.error;
    return d;
  }
  const Node* root = r.graph.root();
  if (!root || !root->IsDictionary()) return d;
  // Only a dictionary of text to PlayerVo is a holder.
  for (const auto& [k, v] : root->DictionaryPairs()) {
    if (!k.AsStringPtr()) return d;
    if (!v.IsNull() && (!v.node() || !v.node()->IsClass() || v.node()->className() != SaveClass<PlayerVo>::name))
      return d;
  }
  GraphReader reader;
  DicRef<std::string, Ref<PlayerVo>> holder;
  reader.Get(Value(const_cast<Node*>(root)), holder);
  if (!reader.error.empty()) {
    d.error = reader.error;
    return d;
  }
  d.holder = std::move(holder);
  return d;
}
