#include "data/player/PlayerVoCodec.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <exception>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <xxhash.h>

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
inline constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, SavedText>;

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
    } else if constexpr (kIsText<T>) {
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
  else if constexpr (std::is_same_v<T, SavedText>)
    return v.IsNull();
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
    } else if constexpr (std::is_same_v<T, SavedText>) {
      if (v.IsNull()) return w_.Null();
      w_.Text(v);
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

  // Dictionary`2: Version (its changes), Comparer, HashSize (its hash
  // table's size) and, unless it never had a table, KeyValuePairs.
  template <class K, class V>
  static void WriteDic(StreamEncoder& e, const void* object, int32_t id) {
    const auto& dic = *static_cast<const OrderedDic<K, V>*>(object);
    const DicForm& form = DicFormOf<K, V>();
    const int32_t count = static_cast<int32_t>(dic.size());
    int32_t hashSize = dic.HashSize();
    if (hashSize < count) hashSize = nrbf::Graph::DictionaryHashSize(count);
    e.w_.BeginClass(hashSize != 0 ? form.withPairs : form.withoutPairs, id);
    e.w_.Int32(dic.Version());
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
    const auto& texts = *static_cast<const std::vector<SavedText>*>(object);
    e.w_.BeginArray(TypeOf<SavedText>(), static_cast<int32_t>(texts.size()), id);
    size_t nulls = 0;
    for (const SavedText& t : texts) {
      if (t.IsNull()) {
        ++nulls;
        continue;
      }
      e.w_.Nulls(nulls);
      nulls = 0;
      e.w_.Text(t);
    }
    e.w_.Nulls(nulls);
  }

  nrbf::StreamWriter w_;
  std::vector<Pending> queue_;
  std::vector<int32_t> sharedIds_;
};

// Reading ------------------------------------------------------------------
//
// The stream is read record by record straight into the records, as it was
// written: an object met in a member is made there, empty, and filled when
// its record comes; a record held by several members is one object. What
// the stream holds is checked against what the records need as it is read:
// every class record of a saved record must list each of its members (but
// those made again when missing) under its stored name and type, and no
// other; collections must have the shape .NET gives them; every count,
// length and reference must be in bounds. The first fault ends the read.
//
// A stream that is valid but laid out as no formatter lays one out (an
// object whose record comes before anything refers to it, a text referred
// to before its record, ids far beyond the stream's size) is reported as
// such: the caller then has the generic reader lay it out again.

using Rec = nrbf::StreamReader::Record;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

bool IsClassRecord(RecordType t) {
  return t == RecordType::ClassWithId || t == RecordType::ClassWithMembersAndTypes ||
         t == RecordType::SystemClassWithMembersAndTypes || t == RecordType::ClassWithMembers ||
         t == RecordType::SystemClassWithMembers;
}
bool IsArrayRecord(RecordType t) {
  return t == RecordType::BinaryArray || t == RecordType::ArraySinglePrimitive ||
         t == RecordType::ArraySingleObject || t == RecordType::ArraySingleString;
}
bool IsNullRecord(RecordType t) {
  return t == RecordType::ObjectNull || t == RecordType::ObjectNullMultiple256 || t == RecordType::ObjectNullMultiple;
}

// The part of a .NET generic type name before its type arguments.
std::string_view GenericBase(std::string_view name) {
  const size_t at = name.find('[');
  return at == std::string_view::npos ? name : name.substr(0, at);
}
bool EndsWithArray(std::string_view name) { return name.size() >= 2 && name.substr(name.size() - 2) == "[]"; }

// Whether a stored member type is the one expected. Library names are not
// compared (readers do not depend on them), nor the type arguments of the
// platform's generic classes (they name libraries too): what they hold is
// checked when their records are read.
bool SameType(const MemberType& stored, const MemberType& expected) {
  if (stored.binary != expected.binary) return false;
  switch (stored.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: return stored.primitive == expected.primitive;
    case BinaryType::Class: return stored.className == expected.className;
    case BinaryType::SystemClass:
      return GenericBase(stored.className) == GenericBase(expected.className) &&
             EndsWithArray(stored.className) == EndsWithArray(expected.className);
    default: return true;
  }
}

std::string Describe(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive:
      switch (t.primitive) {
        case PrimitiveType::Boolean: return "a Boolean";
        case PrimitiveType::Int32: return "an Int32";
        case PrimitiveType::Int64: return "an Int64";
        default: return "a primitive of type " + std::to_string(static_cast<int>(t.primitive));
      }
    case BinaryType::String: return "a text";
    case BinaryType::Object: return "an object";
    case BinaryType::SystemClass: return "a " + std::string(GenericBase(t.className));
    case BinaryType::Class: return "a " + t.className;
    case BinaryType::ObjectArray: return "an object array";
    case BinaryType::StringArray: return "a text array";
    case BinaryType::PrimitiveArray: return "a primitive array";
  }
  return "?";
}

class StreamDecoder;
using FillFn = bool (*)(StreamDecoder&, struct Obj&);

// One object of the stream, by id.
struct Obj {
  enum State : uint8_t { kNone, kWaiting, kDone };
  const void* tag = nullptr;   // what it is read as
  FillFn fill = nullptr;       // reads its record into target
  void* target = nullptr;
  std::shared_ptr<void> keep;  // the object, for further holders
  // Items arrays: the list's size and the next list waiting for the same
  // array (+1, in extras). Pairs arrays: the dictionary's counters.
  // Texts: where the text stands in the input.
  uint32_t a = 0, b = 0;
  // The member that first held it, for messages.
  const char* ownerClass = nullptr;
  const char* ownerMember = nullptr;
  State state = kNone;
  bool text = false;
};

// A list's element vector waiting for its _items array beside another one.
struct ExtraItems {
  void* target;
  uint32_t size;
  uint32_t next;  // +1 index of the next, 0: none
};

template <class T>
struct Kind {};  // tags of the helper objects below
struct ComparerOf {};

// How one member of a saved record is read: its stored name and type, where
// it sits in the record and how to read or clear it.
struct Field {
  const char* name;
  MemberType type;
  size_t offset;
  bool (*read)(StreamDecoder&, void* member);
  void (*clear)(void* member);
  bool optional;
};
using Schema = std::vector<Field>;

// How a class record maps onto what is expected: built once per class
// record of the stream.
struct Binding {
  const void* tag = nullptr;
  std::vector<int16_t> field;    // per stored member: the field (records), the role (collections)
  std::vector<uint16_t> absent;  // records: optional fields the record lacks
};

template <class R>
const Schema& SchemaOf();

class StreamDecoder {
 public:
  explicit StreamDecoder(std::span<const uint8_t> in) : in_(in), r_(in, Options()) {}

  static const nrbf::ReadOptions& Options() {
    static const nrbf::ReadOptions o;
    return o;
  }

  // The holder, or false with error() (and relayout() when the stream is
  // valid but laid out in a way this reader does not follow).
  bool Run(DicRef<std::string, Ref<PlayerVo>>& holder) {
    int32_t root = 0;
    if (!r_.Header(root)) return false;
    Obj* o = At(root);
    if (!o) return false;
    auto h = std::make_shared<OrderedDic<std::string, Ref<PlayerVo>>>();
    Wait(*o, TagOf<DicRef<std::string, Ref<PlayerVo>>>(), &FillDic<std::string, Ref<PlayerVo>>, h.get(), h);
    o->ownerClass = "the holder";
    o->ownerMember = "";
    for (;;) {
      if (!r_.Next(rec_)) return false;
      if (rec_.type == RecordType::MessageEnd) break;
      if (rec_.type == RecordType::BinaryObjectString) {
        if (!DefineText()) return false;
        continue;
      }
      if (!IsClassRecord(rec_.type) && !IsArrayRecord(rec_.type))
        return Fail(std::string("unexpected ") + nrbf::RecordTypeName(rec_.type) + " record");
      Obj* d = At(rec_.id);
      if (!d) return false;
      if (d->state == Obj::kNone) return Relayout("object " + std::to_string(rec_.id) + " comes before its holder");
      if (d->state == Obj::kDone) return Fail("object " + std::to_string(rec_.id) + " defined twice");
      if (!Fill(*d)) return false;
    }
    if (!r_.Finish()) return false;
    for (size_t id = 0; id < objs_.size(); ++id)
      if (objs_[id].state == Obj::kWaiting)
        return Fail(Where(objs_[id]) + "refers to object " + std::to_string(id) + ", which the stream lacks");
    holder = std::move(h);
    return true;
  }

  const std::string& error() const { return r_.error(); }
  bool relayout() const { return relayout_; }
  size_t consumed() const { return r_.position(); }

  // ---- values ----

  bool Fail(const std::string& why) { return r_.Fail(why); }
  bool Relayout(const std::string& why) {
    relayout_ = true;
    return Fail("unusual layout: " + why);
  }

  // A member or element value of C++ type T.
  template <class T>
  bool Read(T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      return r_.Boolean(out);
    } else if constexpr (std::is_same_v<T, int>) {
      int32_t v;
      if (!r_.Int32(v)) return false;
      out = v;
      return true;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return r_.Int64(out);
    } else {
      if (!r_.Next(rec_)) return false;
      if (IsNullRecord(rec_.type) && rec_.type != RecordType::ObjectNull)
        return Fail("a run of nulls in a member");
      return Take(out);
    }
  }

  // The value of the record just read.
  template <class T>
  bool Take(T& out) {
    if (rec_.type == RecordType::ObjectNull) {
      if constexpr (std::is_same_v<T, SavedText>) {
        out = SavedText::Null();
      } else if constexpr (std::is_same_v<T, std::string> || IsIntVector<T>::value) {
        out.clear();  // kept as "" and an empty list: these records have no null
      } else if constexpr (std::is_enum_v<T>) {
        return Fail("a null where an enumeration value is stored");
      } else {
        out.reset();
      }
      return true;
    }
    if constexpr (kIsText<T>) {
      return TakeText(out);
    } else if constexpr (std::is_enum_v<T>) {
      return TakeEnum(out);
    } else if constexpr (IsIntVector<T>::value) {
      return TakeHandle(out, nullptr, TagOf<T>(), &FillList<int>);
    } else if constexpr (ListOf<T>::value) {
      return TakeShared(out, &FillList<typename ListOf<T>::Element>);
    } else if constexpr (DicOf<T>::value) {
      return TakeShared(out, &FillDic<typename DicOf<T>::Key, typename DicOf<T>::Val>);
    } else {
      return TakeShared(out, &FillRecord<typename RecordOf<T>::Record>);
    }
  }

  bool ReadTextArray(TextArray& out) {
    if (!r_.Next(rec_)) return false;
    if (rec_.type == RecordType::ObjectNull) {
      out.reset();
      return true;
    }
    return TakeShared(out, &FillTexts);
  }

 private:
  // Who holds the object that is being read, for messages.
  const char* holderClass_ = nullptr;
  const char* holderMember_ = nullptr;

  template <class T>
  static const void* TagOf() {
    return TypeTag<T>();
  }

  Obj* At(int32_t id) {
    if (id <= 0) {
      Fail("object id " + std::to_string(id) + " where an object is referred to");
      return nullptr;
    }
    // Formatters number objects one by one: ids beyond the stream's size
    // are no formatter's.
    if (static_cast<size_t>(id) > in_.size()) {
      Relayout("object id " + std::to_string(id));
      return nullptr;
    }
    if (objs_.size() <= static_cast<size_t>(id))
      objs_.resize(std::max<size_t>(static_cast<size_t>(id) + 1, std::min(objs_.size() * 2, in_.size() + 1)));
    return &objs_[static_cast<size_t>(id)];
  }

  void Wait(Obj& o, const void* tag, FillFn fill, void* target, std::shared_ptr<void> keep) {
    o.tag = tag;
    o.fill = fill;
    o.target = target;
    o.keep = std::move(keep);
    o.state = Obj::kWaiting;
    o.ownerClass = holderClass_;
    o.ownerMember = holderMember_;
  }

  static std::string Where(const Obj& o) {
    if (!o.ownerClass) return "";
    return std::string(o.ownerClass) + (o.ownerMember && *o.ownerMember ? "." + std::string(o.ownerMember) : "") +
           ": ";
  }

  bool Fill(Obj& entry) {
    entry.state = Obj::kDone;
    // The table may grow while the object is read: the fill works on a copy.
    Obj o = entry;
    const char* cls = holderClass_;
    const char* member = holderMember_;
    holderClass_ = o.ownerClass;
    holderMember_ = o.ownerMember;
    const bool ok = o.fill(*this, o);
    holderClass_ = cls;
    holderMember_ = member;
    return ok;
  }

  bool DefineText() {
    Obj* o = At(rec_.id);
    if (!o) return false;
    if (o->state != Obj::kNone) return Fail("object " + std::to_string(rec_.id) + " defined twice");
    o->state = Obj::kDone;
    o->text = true;
    o->a = static_cast<uint32_t>(rec_.text.data() - reinterpret_cast<const char*>(in_.data()));
    o->b = static_cast<uint32_t>(rec_.text.size());
    return true;
  }

  template <class S>
  bool TakeText(S& out) {
    if (rec_.type == RecordType::BinaryObjectString) {
      out = rec_.text;
      return rec_.id < 0 || DefineText();
    }
    if (rec_.type != RecordType::MemberReference)
      return Fail(std::string("a ") + nrbf::RecordTypeName(rec_.type) + " record where a text is stored");
    Obj* o = At(rec_.id);
    if (!o) return false;
    if (o->state == Obj::kNone) return Relayout("a text referred to before its record");
    if (!o->text) return Fail("object " + std::to_string(rec_.id) + " is no text, where a text is stored");
    out = std::string_view(reinterpret_cast<const char*>(in_.data()) + o->a, o->b);
    return true;
  }

  template <class E>
  bool TakeEnum(E& out) {
    if (!IsClassRecord(rec_.type) || rec_.id >= 0)
      return Fail(std::string("a ") + nrbf::RecordTypeName(rec_.type) + " record where an enumeration value of " +
                  std::string(SaveClass<E>::name) + " is stored");
    Binding& b = Bind(rec_.classIndex);
    if (b.tag != TagOf<E>()) {
      const nrbf::ClassInfo& info = *rec_.info;
      if (b.tag || info.name != SaveClass<E>::name || info.memberNames.size() != 1 || info.memberNames[0] != "value__" ||
          !SameType(info.memberTypes[0], MemberType::Int32()))
        return Fail("a " + info.name + " record where an enumeration value of " + std::string(SaveClass<E>::name) +
                    " is stored");
      b.tag = TagOf<E>();
    }
    int32_t v;
    if (!r_.Int32(v)) return false;
    out = static_cast<E>(v);
    return true;
  }

  // A handle of C++ type P (a shared record, list, dictionary or text
  // array): the object of a reference (made now, filled when its record
  // comes) or of a record standing here.
  template <class P>
  bool TakeShared(P& out, FillFn fill) {
    using X = typename P::element_type;
    const void* tag = TagOf<P>();
    if (rec_.type == RecordType::MemberReference) {
      Obj* o = At(rec_.id);
      if (!o) return false;
      if (o->state == Obj::kNone) {
        auto made = std::make_shared<X>();
        Wait(*o, tag, fill, made.get(), made);
        out = std::move(made);
        return true;
      }
      if (o->text || o->tag != tag)
        return Fail("object " + std::to_string(rec_.id) + " is held as two different kinds");
      out = std::static_pointer_cast<X>(o->keep);
      return true;
    }
    if (!IsClassRecord(rec_.type) && !IsArrayRecord(rec_.type))
      return Fail(std::string("a ") + nrbf::RecordTypeName(rec_.type) + " record where an object is stored");
    auto made = std::make_shared<X>();
    out = made;
    return Inline(tag, fill, made.get(), made);
  }

  // A list of int held by value (a content row's list): filled in place.
  template <class V>
  bool TakeHandle(V& out, std::nullptr_t, const void* tag, FillFn fill) {
    if (rec_.type == RecordType::MemberReference) {
      Obj* o = At(rec_.id);
      if (!o) return false;
      if (o->state != Obj::kNone) return Fail("object " + std::to_string(rec_.id) + " is held twice as a value");
      Wait(*o, tag, fill, &out, nullptr);
      return true;
    }
    if (!IsClassRecord(rec_.type)) return Fail(std::string("a ") + nrbf::RecordTypeName(rec_.type) + " record where a list is stored");
    return Inline(tag, fill, &out, nullptr);
  }

  // An object whose record stands where it is held.
  bool Inline(const void* tag, FillFn fill, void* target, std::shared_ptr<void> keep) {
    if (rec_.id < 0) {
      Obj tmp;
      tmp.tag = tag;
      tmp.fill = fill;
      tmp.target = target;
      tmp.state = Obj::kDone;
      return fill(*this, tmp);
    }
    Obj* o = At(rec_.id);
    if (!o) return false;
    if (o->state == Obj::kDone) return Fail("object " + std::to_string(rec_.id) + " defined twice");
    if (o->state == Obj::kWaiting) return Relayout("object " + std::to_string(rec_.id) + " referred to before it stands inline");
    Wait(*o, tag, fill, target, std::move(keep));
    return Fill(*o);
  }

  Binding& Bind(int32_t classIndex) {
    if (bindings_.size() <= static_cast<size_t>(classIndex)) bindings_.resize(static_cast<size_t>(classIndex) + 1);
    return bindings_[static_cast<size_t>(classIndex)];
  }

  // ---- saved records ----

  template <class R>
  static bool FillRecord(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    if (!IsClassRecord(rec.type) || rec.info->system || rec.info->valueType || rec.info->name != SaveClass<R>::name)
      return d.Fail(Where(o) + "a " + (IsClassRecord(rec.type) ? rec.info->name : nrbf::RecordTypeName(rec.type)) +
                    " record where a " + std::string(SaveClass<R>::name) + " is stored");
    const Schema& schema = SchemaOf<R>();
    Binding& bound = d.Bind(rec.classIndex);
    if (bound.tag != TagOf<R>() && !BindRecord(d, bound, *rec.info, schema, TagOf<R>())) return false;
    char* base = static_cast<char*>(o.target);
    const char* cls = d.holderClass_;
    const char* member = d.holderMember_;
    d.holderClass_ = SaveClass<R>::name.data();
    for (int16_t f : bound.field) {
      const Field& field = schema[static_cast<size_t>(f)];
      d.holderMember_ = field.name;
      if (!field.read(d, base + field.offset)) {
        if (d.error().find(" (in ") == std::string::npos && !d.relayout_)
          d.Annotate(std::string(" (in ") + SaveClass<R>::name.data() + "." + field.name + ")");
        d.holderClass_ = cls;
        d.holderMember_ = member;
        return false;
      }
    }
    for (uint16_t f : bound.absent) schema[f].clear(base + schema[f].offset);
    d.holderClass_ = cls;
    d.holderMember_ = member;
    return true;
  }

  static bool BindRecord(StreamDecoder& d, Binding& b, const nrbf::ClassInfo& info, const Schema& schema, const void* tag) {
    std::vector<bool> seen(schema.size(), false);
    b.field.clear();
    b.absent.clear();
    for (size_t i = 0; i < info.memberNames.size(); ++i) {
      const std::string& name = info.memberNames[i];
      size_t f = 0;
      while (f < schema.size() && name != schema[f].name) ++f;
      if (f == schema.size()) return d.Fail(info.name + "." + name + ": a member this game does not know");
      if (seen[f]) return d.Fail(info.name + "." + name + ": stored twice");
      if (!SameType(info.memberTypes[i], schema[f].type))
        return d.Fail(info.name + "." + name + ": stored as " + Describe(info.memberTypes[i]) + ", not as " +
                      Describe(schema[f].type));
      seen[f] = true;
      b.field.push_back(static_cast<int16_t>(f));
    }
    for (size_t f = 0; f < schema.size(); ++f) {
      if (seen[f]) continue;
      if (!schema[f].optional) return d.Fail(info.name + "." + schema[f].name + ": missing");
      b.absent.push_back(static_cast<uint16_t>(f));
    }
    b.tag = tag;
    return true;
  }

  void Annotate(const std::string& where) { r_.AppendToError(where); }

  // ---- List`1 ----

  enum ListRole : int16_t { kItems, kSize, kVersion };

  template <class E>
  static bool FillList(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    const ListForm& form = ListFormOf<E>();
    if (!IsClassRecord(rec.type) || !rec.info->system || GenericBase(rec.info->name) != "System.Collections.Generic.List`1")
      return d.Fail(Where(o) + "a " + (IsClassRecord(rec.type) ? rec.info->name : nrbf::RecordTypeName(rec.type)) +
                    " record where a list is stored");
    Binding& b = d.Bind(rec.classIndex);
    if (b.tag != TagOf<Kind<E>>()) {
      const nrbf::ClassInfo& info = *rec.info;
      b.field.assign(info.memberNames.size(), -1);
      int found = 0;
      for (size_t i = 0; i < info.memberNames.size(); ++i) {
        const std::string& n = info.memberNames[i];
        const MemberType expected = n == "_items" ? form.element.ArrayOf() : MemberType::Int32();
        const int16_t role = n == "_items" ? kItems : n == "_size" ? kSize : n == "_version" ? kVersion : -1;
        if (role < 0 || (found & (1 << role))) return d.Fail(Where(o) + "a list with the member " + n);
        if (!SameType(info.memberTypes[i], expected))
          return d.Fail(Where(o) + "the list's " + n + " is stored as " + Describe(info.memberTypes[i]));
        found |= 1 << role;
        b.field[i] = role;
      }
      if (found != 7) return d.Fail(Where(o) + "a list without _items, _size or _version");
      b.tag = TagOf<Kind<E>>();
    }
    auto& items = *static_cast<std::vector<E>*>(o.target);
    const std::vector<int16_t>& roles = b.field;
    int32_t size = 0, version = 0, itemsId = 0;
    bool inlineItems = false;
    for (int16_t role : roles) {
      if (role == kSize) {
        if (!d.r_.Int32(size)) return false;
      } else if (role == kVersion) {
        if (!d.r_.Int32(version)) return false;
      } else {
        if (!d.r_.Next(d.rec_)) return false;
        if (d.rec_.type == RecordType::MemberReference) {
          itemsId = d.rec_.id;
        } else if (IsArrayRecord(d.rec_.type)) {
          // The array stands here: every element is read, the list cut to
          // its size below.
          Obj tmp;
          tmp.target = &items;
          tmp.a = UINT32_MAX;
          tmp.ownerClass = o.ownerClass;
          tmp.ownerMember = o.ownerMember;
          if (d.rec_.id > 0) {
            Obj* a = d.At(d.rec_.id);
            if (!a) return false;
            if (a->state != Obj::kNone) return d.Relayout("object " + std::to_string(d.rec_.id) + " stands inline and is referred to");
            a->state = Obj::kDone;  // nothing may refer to it: no kind
          }
          if (!FillItems<E>(d, tmp)) return false;
          inlineItems = true;
        } else {
          return d.Fail(Where(o) + "a list whose _items is no array");
        }
      }
    }
    if (size < 0) return d.Fail(Where(o) + "a list of size " + std::to_string(size));
    if (inlineItems) {
      if (static_cast<size_t>(size) > items.size()) return d.Fail(Where(o) + "a list longer than its items");
      items.resize(static_cast<size_t>(size));
      return true;
    }
    Obj* a = d.At(itemsId);
    if (!a) return false;
    const void* tag = TagOf<Kind<std::vector<E>>>();
    if (a->state == Obj::kNone) {
      d.Wait(*a, tag, &FillItems<E>, &items, nullptr);
      a->a = static_cast<uint32_t>(size);
      return true;
    }
    if (a->text || a->tag != tag) return d.Fail(Where(o) + "the list's items are held as two different kinds");
    if (a->state == Obj::kWaiting) {
      // Another list waits for the same array (the empty one of its type).
      d.extras_.push_back(ExtraItems{&items, static_cast<uint32_t>(size), a->b});
      a->b = static_cast<uint32_t>(d.extras_.size());
      return true;
    }
    // The array was read for a list before: the same items.
    const auto& first = *static_cast<const std::vector<E>*>(a->target);
    if (first.size() != static_cast<size_t>(size)) return d.Fail(Where(o) + "lists of different sizes share their items");
    items = first;
    return true;
  }

  // An _items array: o.target is the list's vector, o.a its size (all
  // elements when UINT32_MAX).
  template <class E>
  static bool FillItems(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    const ListForm& form = ListFormOf<E>();
    if (!IsArrayRecord(rec.type) || rec.shape.rank() != 1 || rec.shape.lowerBounds[0] != 0 ||
        (rec.shape.type != nrbf::BinaryArrayType::Single) || !SameType(rec.shape.element, form.element))
      return d.Fail(Where(o) + "a list's items are not an array of " + Describe(form.element));
    const size_t length = rec.length;
    const size_t size = o.a == UINT32_MAX ? length : o.a;
    if (size > length) return d.Fail(Where(o) + "a list of " + std::to_string(size) + " in " + std::to_string(length) + " places");
    auto& items = *static_cast<std::vector<E>*>(o.target);
    items.resize(size);
    if constexpr (std::is_same_v<E, int>) {
      for (size_t i = 0; i < length; ++i) {
        int32_t v;
        if (!d.r_.Int32(v)) return false;
        if (i < size) items[i] = v;
      }
    } else {
      for (size_t i = 0; i < length;) {
        if (!d.r_.Next(d.rec_)) return false;
        if (IsNullRecord(d.rec_.type)) {
          const size_t n = d.rec_.nulls;
          if (n > length - i) return d.Fail(Where(o) + "a run of nulls beyond the array's end");
          for (size_t k = i; k < std::min(i + n, size); ++k) {
            if constexpr (std::is_same_v<E, SavedText>)
              items[k] = SavedText::Null();
            else if constexpr (std::is_same_v<E, std::string>)
              items[k].clear();
            else
              items[k].reset();
          }
          i += n;
          continue;
        }
        if (i >= size) return d.Fail(Where(o) + "a list holds an element past its size");
        if (!d.Take(items[i])) return false;
        ++i;
      }
    }
    // Lists waiting for the same array hold the same items.
    for (uint32_t next = o.b; next != 0;) {
      const ExtraItems& x = d.extras_[next - 1];
      if (x.size != size) return d.Fail(Where(o) + "lists of different sizes share their items");
      *static_cast<std::vector<E>*>(x.target) = items;
      next = x.next;
    }
    return true;
  }

  // A text array (string[]).
  static bool FillTexts(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    if (rec.type != RecordType::ArraySingleString)
      return d.Fail(Where(o) + "a " + nrbf::RecordTypeName(rec.type) + " record where a text array is stored");
    Obj tmp = o;
    tmp.a = UINT32_MAX;
    tmp.b = 0;
    return FillItems<SavedText>(d, tmp);
  }

  // ---- Dictionary`2 ----

  enum DicRole : int16_t { kDicVersion, kComparer, kHashSize, kPairs };

  template <class K, class V>
  static bool FillDic(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    if (!IsClassRecord(rec.type) || !rec.info->system ||
        GenericBase(rec.info->name) != "System.Collections.Generic.Dictionary`2")
      return d.Fail(Where(o) + "a " + (IsClassRecord(rec.type) ? rec.info->name : nrbf::RecordTypeName(rec.type)) +
                    " record where a dictionary is stored");
    const DicForm& form = DicFormOf<K, V>();
    Binding& b = d.Bind(rec.classIndex);
    if (b.tag != TagOf<Kind<OrderedDic<K, V>>>()) {
      const nrbf::ClassInfo& info = *rec.info;
      b.field.assign(info.memberNames.size(), -1);
      int found = 0;
      for (size_t i = 0; i < info.memberNames.size(); ++i) {
        const std::string& n = info.memberNames[i];
        const MemberType& t = info.memberTypes[i];
        int16_t role = -1;
        bool fits = false;
        if (n == "Version") role = kDicVersion, fits = SameType(t, MemberType::Int32());
        if (n == "HashSize") role = kHashSize, fits = SameType(t, MemberType::Int32());
        if (n == "Comparer") role = kComparer, fits = t.binary == BinaryType::SystemClass || t.binary == BinaryType::Object;
        if (n == "KeyValuePairs")
          role = kPairs, fits = SameType(t, form.withPairs->memberTypes[3]);
        if (role < 0 || (found & (1 << role))) return d.Fail(Where(o) + "a dictionary with the member " + n);
        if (!fits) return d.Fail(Where(o) + "the dictionary's " + n + " is stored as " + Describe(t));
        found |= 1 << role;
        b.field[i] = role;
      }
      if ((found & 7) != 7) return d.Fail(Where(o) + "a dictionary without Version, Comparer or HashSize");
      b.tag = TagOf<Kind<OrderedDic<K, V>>>();
    }
    auto& dic = *static_cast<OrderedDic<K, V>*>(o.target);
    const std::vector<int16_t>& roles = b.field;
    int32_t version = 0, hashSize = 0, pairsId = 0;
    bool hasPairs = false, inlinePairs = false;
    for (int16_t role : roles) {
      switch (role) {
        case kDicVersion:
          if (!d.r_.Int32(version)) return false;
          break;
        case kHashSize:
          if (!d.r_.Int32(hashSize)) return false;
          break;
        case kComparer:
          if (!d.r_.Next(d.rec_) || !d.TakeComparer<K>()) return false;
          break;
        default:
          hasPairs = true;
          if (!d.r_.Next(d.rec_)) return false;
          if (d.rec_.type == RecordType::MemberReference) {
            pairsId = d.rec_.id;
          } else if (IsArrayRecord(d.rec_.type)) {
            if (d.rec_.id > 0) {
              Obj* a = d.At(d.rec_.id);
              if (!a) return false;
              if (a->state != Obj::kNone) return d.Relayout("object " + std::to_string(d.rec_.id) + " stands inline and is referred to");
              a->state = Obj::kDone;
            }
            Obj tmp;
            tmp.target = &dic;
            tmp.ownerClass = o.ownerClass;
            tmp.ownerMember = o.ownerMember;
            if (!FillPairs<K, V>(d, tmp)) return false;
            inlinePairs = true;
          } else {
            return d.Fail(Where(o) + "a dictionary whose KeyValuePairs is no array");
          }
      }
    }
    if (hashSize < 0 || hasPairs != (hashSize != 0))
      return d.Fail(Where(o) + "a dictionary of hash size " + std::to_string(hashSize) +
                    (hasPairs ? " with pairs" : " without pairs"));
    if (!hasPairs || inlinePairs) return d.Counters(o, dic, version, hashSize);
    Obj* a = d.At(pairsId);
    if (!a) return false;
    if (a->state != Obj::kNone) return d.Fail(Where(o) + "dictionaries share their pairs");
    d.Wait(*a, TagOf<Kind<K>>(), &FillPairs<K, V>, &dic, nullptr);
    a->a = static_cast<uint32_t>(version);
    a->b = static_cast<uint32_t>(hashSize);
    return true;
  }

  template <class K, class V>
  bool Counters(const Obj& o, OrderedDic<K, V>& dic, int32_t version, int32_t hashSize) {
    if (static_cast<size_t>(hashSize) < dic.size())
      return Fail(Where(o) + "a dictionary of " + std::to_string(dic.size()) + " pairs in a table of " +
                  std::to_string(hashSize));
    dic.RestoreCounters(version, hashSize);
    return true;
  }

  template <class K>
  bool TakeComparer() {
    if (rec_.type == RecordType::MemberReference) {
      Obj* o = At(rec_.id);
      if (!o) return false;
      if (o->state == Obj::kNone) {
        Wait(*o, TagOf<Kind<ComparerOf>>(), &FillComparer, nullptr, nullptr);
        return true;
      }
      return (!o->text && o->tag == TagOf<Kind<ComparerOf>>()) ||
             Fail("object " + std::to_string(rec_.id) + " is held as a comparer and as something else");
    }
    if (!IsClassRecord(rec_.type)) return Fail(std::string("a ") + nrbf::RecordTypeName(rec_.type) + " record where a comparer is stored");
    return Inline(TagOf<Kind<ComparerOf>>(), &FillComparer, nullptr, nullptr);
  }

  // The key comparer: a platform class without members, which readers skip.
  static bool FillComparer(StreamDecoder& d, Obj& o) {
    const Rec& rec = d.rec_;
    if (!IsClassRecord(rec.type) || !rec.info->system || !rec.info->memberNames.empty())
      return d.Fail(Where(o) + "a dictionary's comparer that is no platform class without members");
    return true;
  }

  // A KeyValuePairs array: o.target is the dictionary; o.a and o.b its
  // Version and HashSize.
  template <class K, class V>
  static bool FillPairs(StreamDecoder& d, Obj& o) {
    Rec& rec = d.rec_;
    const DicForm& form = DicFormOf<K, V>();
    if (!IsArrayRecord(rec.type) || rec.shape.rank() != 1 || rec.shape.lowerBounds[0] != 0 ||
        rec.shape.type != nrbf::BinaryArrayType::Single || !SameType(rec.shape.element, form.pairElement))
      return d.Fail(Where(o) + "a dictionary's pairs are not an array of pairs");
    auto& dic = *static_cast<OrderedDic<K, V>*>(o.target);
    const size_t length = rec.length;
    dic.Reserve(length);
    for (size_t i = 0; i < length; ++i) {
      if (!d.r_.Next(d.rec_)) return false;
      Rec& p = d.rec_;
      if (!IsClassRecord(p.type) || p.id >= 0)
        return d.Fail(Where(o) + "a " + nrbf::RecordTypeName(p.type) + " record where a dictionary's pair is stored");
      Binding& b = d.Bind(p.classIndex);
      if (b.tag != TagOf<Kind<std::pair<K, V>>>()) {
        const nrbf::ClassInfo& info = *p.info;
        if (!info.system || GenericBase(info.name) != "System.Collections.Generic.KeyValuePair`2" ||
            info.memberNames.size() != 2 || info.memberNames[0] != "key" || info.memberNames[1] != "value")
          return d.Fail(Where(o) + "a " + info.name + " record where a dictionary's pair is stored");
        if (!SameType(info.memberTypes[0], TypeOf<K>()) || !SameType(info.memberTypes[1], TypeOf<V>()))
          return d.Fail(Where(o) + "a pair of " + Describe(info.memberTypes[0]) + " and " + Describe(info.memberTypes[1]) +
                        " where " + Describe(TypeOf<K>()) + " and " + Describe(TypeOf<V>()) + " are stored");
        b.tag = TagOf<Kind<std::pair<K, V>>>();
      }
      K key{};
      V val{};
      if constexpr (std::is_same_v<K, std::string>) {
        if (!d.r_.Next(d.rec_)) return false;
        if (d.rec_.type == RecordType::ObjectNull) return d.Fail(Where(o) + "a dictionary's key is null");
        if (!d.Take(key)) return false;
      } else {
        if (!d.Read(key)) return false;
      }
      if (!d.Read(val)) return false;
      if (!dic.Add(std::move(key), std::move(val))) return d.Fail(Where(o) + "a dictionary holds a key twice");
    }
    if (o.state != Obj::kDone) return true;  // read where it stands: the dictionary sets its counters
    return d.Counters(o, dic, static_cast<int32_t>(o.a), static_cast<int32_t>(o.b));
  }

  std::span<const uint8_t> in_;
  nrbf::StreamReader r_;
  Rec rec_;
  std::vector<Obj> objs_;
  std::vector<ExtraItems> extras_;
  std::deque<Binding> bindings_;  // references stay valid as it grows
  bool relayout_ = false;
};

// The fields of a saved record, from its member list.
template <class R>
struct SchemaCollector {
  R& sample;
  Schema& fields;
  bool player;
  template <class T>
  void operator()(const char* name, T& member) {
    fields.push_back(Field{name, TypeOf<T>(), Offset(member), &ReadMember<T>, &ClearMember<T>,
                           player && MadeAgainWhenMissing(name)});
  }
  void TextArray(const char* name, ::TextArray& member) {
    fields.push_back(Field{name, MemberType::StringArray(), Offset(member), &ReadTextArray, &ClearMember<::TextArray>,
                           player && MadeAgainWhenMissing(name)});
  }
  template <class T>
  size_t Offset(T& member) {
    return static_cast<size_t>(reinterpret_cast<char*>(&member) - reinterpret_cast<char*>(&sample));
  }
  template <class T>
  static bool ReadMember(StreamDecoder& d, void* m) {
    return d.Read(*static_cast<T*>(m));
  }
  static bool ReadTextArray(StreamDecoder& d, void* m) { return d.ReadTextArray(*static_cast<::TextArray*>(m)); }
  template <class T>
  static void ClearMember(void* m) {
    *static_cast<T*>(m) = T{};
  }
};

template <class R>
const Schema& SchemaOf() {
  static const Schema schema = [] {
    Schema s;
    R sample;
    SchemaCollector<R> c{sample, s, std::is_same_v<R, PlayerVo>};
    SaveMembers(sample, c);
    return s;
  }();
  return schema;
}

// The digest that follows the stream's end record: four bytes "BWD1", then
// the XXH3 64-bit hash of the stream (header to end record, little-endian).
constexpr uint8_t kDigestMagic[4] = {'B', 'W', 'D', '1'};
constexpr size_t kDigestSize = 12;

uint64_t StreamHash(std::span<const uint8_t> stream) { return XXH3_64bits(stream.data(), stream.size()); }

// What follows the stream: our digest then zeros, or zeros only (a file of
// an older version or of another writer). A stream that fails its digest, or
// unknown bytes where no digest vouches for the stream, are damage; a bit
// gone wrong in the zeros after a digest that holds is noted, the stream is
// good.
std::string CheckTail(std::span<const uint8_t> bytes, size_t streamEnd, bool& hadDigest, std::string& note) {
  hadDigest = false;
  std::span<const uint8_t> tail = bytes.subspan(streamEnd);
  size_t zerosFrom = 0;
  if (tail.size() >= kDigestSize && std::equal(kDigestMagic, kDigestMagic + 4, tail.begin())) {
    uint64_t stored = 0;
    for (int i = 0; i < 8; ++i) stored |= uint64_t{tail[4 + static_cast<size_t>(i)]} << (8 * i);
    if (stored != StreamHash(bytes.first(streamEnd))) return "the stream does not match its digest";
    hadDigest = true;
    zerosFrom = kDigestSize;
  }
  for (size_t i = zerosFrom; i < tail.size(); ++i) {
    if (tail[i] == 0) continue;
    const std::string where = "byte " + std::to_string(streamEnd + i) + " after the stream";
    if (!hadDigest) return where + " is neither the stream's digest nor zero";
    note = where + " is not zero (the stream itself matches its digest)";
    break;
  }
  return {};
}

}  // namespace

bool PlayerVoCodec::Encode(const PlayerHolder& holder, std::vector<uint8_t>& out, std::string& error) {
  // Room for a stream as long as the last one, rounded up to a power of two
  // as the file is: one allocation per save.
  static std::atomic<size_t> lastSize{0};
  out.clear();
  out.reserve(std::bit_ceil(std::max<size_t>(lastSize.load(std::memory_order_relaxed) + kDigestSize, 256)));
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

void PlayerVoCodec::AppendDigest(std::vector<uint8_t>& stream) {
  const uint64_t h = StreamHash(stream);
  stream.insert(stream.end(), kDigestMagic, kDigestMagic + 4);
  for (int i = 0; i < 8; ++i) stream.push_back(static_cast<uint8_t>(h >> (8 * i)));
}

PlayerVoCodec::Decoded PlayerVoCodec::Decode(std::span<const uint8_t> bytes) {
  Decoded d;
  DicRef<std::string, Ref<PlayerVo>> holder;
  size_t end = 0;
  {
    StreamDecoder direct(bytes);
    bool ok = false;
    try {
      ok = direct.Run(holder);
    } catch (const std::exception& e) {
      d.error = std::string("cannot read: ") + e.what();
      return d;
    }
    end = direct.consumed();
    if (!ok && direct.relayout()) {
      // Valid, perhaps, but laid out as no formatter lays it out: the
      // generic reader lays it out again, and that is read.
      nrbf::ReadResult graph = nrbf::Read(bytes);
      if (!graph.ok()) {
        d.error = graph.error;
        return d;
      }
      end = graph.consumed;
      nrbf::WriteResult again = nrbf::Write(*graph.graph.root());
      if (!again.ok()) {
        d.error = again.error;
        return d;
      }
      StreamDecoder second(again.bytes);
      try {
        ok = second.Run(holder);
      } catch (const std::exception& e) {
        d.error = std::string("cannot read: ") + e.what();
        return d;
      }
      if (!ok) {
        d.error = second.error();
        return d;
      }
    } else if (!ok) {
      d.error = direct.error();
      return d;
    }
  }
  d.error = CheckTail(bytes, end, d.digest, d.note);
  if (!d.error.empty()) return d;
  d.holder = std::move(holder);
  return d;
}
