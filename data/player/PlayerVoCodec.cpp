#include "data/player/PlayerVoCodec.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <mutex>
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

// Writing ------------------------------------------------------------------
//
// The stream is written straight from the records, without an object graph
// in between, laid out as bw::nrbf::Write lays out a graph: an object met in
// a member gets the next id and a reference there and its record later, in
// the order met; texts and enumeration values are written inline. Shared
// records, lists and dictionaries are one object each; a text array and an
// int vector member are an object each time; every empty list of one
// element type shares one empty _items array and every dictionary of one
// key type one comparer, as in .NET.

// Objects that one stream holds once for all their holders, by .NET type
// name: the empty _items array of each list type, the comparer of each key
// type. The number of each, for the encoder's table of their ids.
int SharedSlot(const std::string& name) {
  static std::mutex lock;
  static std::vector<std::string> names;
  std::lock_guard<std::mutex> hold(lock);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.push_back(name);
  return static_cast<int>(names.size()) - 1;
}

// The stored form of a list of E.
struct ListForm {
  nrbf::ClassInfoPtr info;
  MemberType element;
  int emptySlot;
};
template <class E>
const ListForm& ListFormOf() {
  static const ListForm form{nrbf::Graph::ListClass(TypeOf<E>()), TypeOf<E>(),
                             SharedSlot("empty|" + nrbf::Graph::ListTypeName(TypeOf<E>()))};
  return form;
}

struct ComparerForm {
  nrbf::ClassInfoPtr info;
  int slot;
};
template <class K>
const ComparerForm& ComparerFormOf() {
  static const ComparerForm form = [] {
    nrbf::ClassInfoPtr info = nrbf::Graph::ComparerClass(TypeOf<K>());
    const int slot = SharedSlot("comparer|" + info->name);
    return ComparerForm{std::move(info), slot};
  }();
  return form;
}

// The stored form of a dictionary of K to V.
struct DicForm {
  nrbf::ClassInfoPtr withPairs, withoutPairs, pair;
  MemberType pairElement;
};
template <class K, class V>
const DicForm& DicFormOf() {
  static const DicForm form{nrbf::Graph::DictionaryClass(TypeOf<K>(), TypeOf<V>(), true),
                            nrbf::Graph::DictionaryClass(TypeOf<K>(), TypeOf<V>(), false),
                            nrbf::Graph::PairClass(TypeOf<K>(), TypeOf<V>()),
                            nrbf::Graph::PairArrayElement(TypeOf<K>(), TypeOf<V>())};
  return form;
}

template <class T>
bool IsNullMember(const T& v) {
  if constexpr (ListOf<T>::value || DicOf<T>::value || RecordOf<T>::value)
    return !v;
  else
    return false;
}

class StreamEncoder {
 public:
  explicit StreamEncoder(std::vector<uint8_t>& out) : w_(out) { queue_.reserve(4096); }

  // The whole stream, the holder its root object.
  bool Run(const PlayerHolder& holder, std::string& error) {
    w_.Header();
    WriteDic<std::string, Ref<PlayerVo>>(*this, &holder, w_.NewId());
    // The queue grows while it is worked through.
    for (size_t i = 0; i < queue_.size(); ++i) queue_[i].write(*this, queue_[i].object, queue_[i].id);
    w_.End();
    if (!w_.ok()) error = w_.error();
    return w_.ok();
  }

 private:
  using WriteFn = void (*)(StreamEncoder&, const void*, int32_t);
  struct Pending {
    const void* object;
    WriteFn write;
    int32_t id;
  };

  struct Members {
    StreamEncoder& e;
    template <class T>
    void operator()(const char*, const T& v) {
      e.Put(v);
    }
    void TextArray(const char*, const ::TextArray& a) {
      if (!a) return e.w_.Null();
      e.Later(a.get(), &WriteTexts);
    }
  };

  // A member or element value of C++ type T.
  template <class T>
  void Put(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      w_.Boolean(v);
    } else if constexpr (std::is_same_v<T, int>) {
      w_.Int32(v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      w_.Int64(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      w_.Text(v);
    } else if constexpr (std::is_enum_v<T>) {
      w_.BeginClass(EnumInfoOf<T>(), -w_.NewId());
      w_.Int32(static_cast<int32_t>(v));
    } else if constexpr (IsIntVector<T>::value) {
      Later(&v, &WriteList<int>);
    } else if constexpr (ListOf<T>::value) {
      if (!v) return w_.Null();
      Once(v.get(), TypeTag<T>(), &WriteList<typename ListOf<T>::Element>);
    } else if constexpr (DicOf<T>::value) {
      if (!v) return w_.Null();
      Once(v.get(), TypeTag<T>(), &WriteDic<typename DicOf<T>::Key, typename DicOf<T>::Val>);
    } else {
      if (!v) return w_.Null();
      Once(v.get(), TypeTag<T>(), &WriteRecord<typename RecordOf<T>::Record>);
    }
  }

  // A reference to a new object, written after those already waiting.
  void Later(const void* object, WriteFn write) {
    const int32_t id = w_.NewId();
    queue_.push_back(Pending{object, write, id});
    w_.Reference(id);
  }
  // A reference to the object of C++ type `tag` at `object`, written once.
  void Once(const void* object, const void* tag, WriteFn write) {
    bool fresh = false;
    const int32_t id = w_.ObjectId(object, tag, fresh);
    if (fresh) queue_.push_back(Pending{object, write, id});
    w_.Reference(id);
  }
  // A reference to the stream's one object of a shared slot.
  void Shared(int slot, WriteFn write) {
    if (sharedIds_.size() <= static_cast<size_t>(slot)) sharedIds_.resize(static_cast<size_t>(slot) + 1, 0);
    int32_t& id = sharedIds_[static_cast<size_t>(slot)];
    if (id == 0) {
      id = w_.NewId();
      queue_.push_back(Pending{nullptr, write, id});
    }
    w_.Reference(id);
  }

  template <class R>
  static void WriteRecord(StreamEncoder& e, const void* object, int32_t id) {
    e.w_.BeginClass(InfoOf<R>(), id);
    Members m{e};
    SaveMembers(*const_cast<R*>(static_cast<const R*>(object)), m);
  }

  // List`1: _items, _size, _version (as many changes as items).
  template <class E>
  static void WriteList(StreamEncoder& e, const void* object, int32_t id) {
    const auto& items = *static_cast<const std::vector<E>*>(object);
    const ListForm& form = ListFormOf<E>();
    e.w_.BeginClass(form.info, id);
    if (items.empty())
      e.Shared(form.emptySlot, &WriteEmptyItems<E>);
    else
      e.Later(&items, &WriteItems<E>);
    const int32_t count = static_cast<int32_t>(items.size());
    e.w_.Int32(count);
    e.w_.Int32(count);
  }

  template <class E>
  static void WriteEmptyItems(StreamEncoder& e, const void*, int32_t id) {
    e.w_.BeginArray(ListFormOf<E>().element, 0, id);
  }

  // The _items array: the items, then empty places up to the capacity.
  template <class E>
  static void WriteItems(StreamEncoder& e, const void* object, int32_t id) {
    const auto& items = *static_cast<const std::vector<E>*>(object);
    const int32_t capacity = nrbf::Graph::ListCapacity(static_cast<int32_t>(items.size()));
    e.w_.BeginArray(ListFormOf<E>().element, capacity, id);
    const size_t unused = static_cast<size_t>(capacity) - items.size();
    if constexpr (std::is_same_v<E, int>) {
      for (int x : items) e.w_.Int32(x);
      for (size_t i = 0; i < unused; ++i) e.w_.Int32(0);
    } else {
      // Runs of nulls are one record each.
      size_t nulls = 0;
      for (const E& x : items) {
        if (IsNullMember(x)) {
          ++nulls;
          continue;
        }
        e.w_.Nulls(nulls);
        nulls = 0;
        e.Put(x);
      }
      e.w_.Nulls(nulls + unused);
    }
  }

  // Dictionary`2: Version (as many changes as pairs), Comparer, HashSize
  // and, unless empty, KeyValuePairs.
  template <class K, class V>
  static void WriteDic(StreamEncoder& e, const void* object, int32_t id) {
    const auto& dic = *static_cast<const OrderedDic<K, V>*>(object);
    const DicForm& form = DicFormOf<K, V>();
    const int32_t count = static_cast<int32_t>(dic.size());
    const int32_t hashSize = nrbf::Graph::DictionaryHashSize(count);
    e.w_.BeginClass(hashSize != 0 ? form.withPairs : form.withoutPairs, id);
    e.w_.Int32(count);
    e.Shared(ComparerFormOf<K>().slot, &WriteComparer<K>);
    e.w_.Int32(hashSize);
    if (hashSize != 0) e.Later(&dic, &WritePairs<K, V>);
  }

  template <class K>
  static void WriteComparer(StreamEncoder& e, const void*, int32_t id) {
    e.w_.BeginClass(ComparerFormOf<K>().info, id);
  }

  template <class K, class V>
  static void WritePairs(StreamEncoder& e, const void* object, int32_t id) {
    const auto& dic = *static_cast<const OrderedDic<K, V>*>(object);
    const DicForm& form = DicFormOf<K, V>();
    e.w_.BeginArray(form.pairElement, static_cast<int32_t>(dic.size()), id);
    for (const auto& [key, val] : dic) {
      e.w_.BeginClass(form.pair, -e.w_.NewId());
      e.Put(key);
      e.Put(val);
    }
  }

  static void WriteTexts(StreamEncoder& e, const void* object, int32_t id) {
    const auto& texts = *static_cast<const std::vector<std::string>*>(object);
    e.w_.BeginArray(TypeOf<std::string>(), static_cast<int32_t>(texts.size()), id);
    for (const std::string& t : texts) e.w_.Text(t);
  }

  nrbf::StreamWriter w_;
  std::vector<Pending> queue_;
  std::vector<int32_t> sharedIds_;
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
  // Room for a stream as long as the last one, rounded up to a power of two
  // as the file is: one allocation per save.
  static std::atomic<size_t> lastSize{0};
  out.clear();
  out.reserve(std::bit_ceil(std::max<size_t>(lastSize.load(std::memory_order_relaxed), 256)));
  try {
    if (!StreamEncoder(out).Run(holder, error)) {
      out.clear();
      return false;
    }
  } catch (const std::exception& e) {
    out.clear();
    error = std::string("cannot write: ") + e.what();
    return false;
  }
  lastSize.store(out.size(), std::memory_order_relaxed);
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
