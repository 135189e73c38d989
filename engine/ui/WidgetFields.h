#pragma once
// A widget's fields, listed once next to its class. Each entry names the
// template key and the member it fills; the one list reads a template entry,
// copies the widget in Clone() and points copied references at the copies.
//
//   class Slider : public WithFields<Slider, Selectable> {
//    public:
//     static auto Fields() {
//       return FieldList(Selectable::Fields(), Field("minValue", &Slider::min_),
//                        Field("direction", &Slider::dir_, kSlideDirections));
//     }
//     void FieldsChanged();  // optional: re-checks invariants after a read or a copy
//   };
//   ComponentRegistry::Register<Slider>("Slider", ReadWidgetFields<Slider>) -- see BuiltinComponents.
//
// Members may be plain values (bool, int, float, text, Vec2, Color), enums
// with their names, Padding, references (Weak<Component type> or
// Weak<GameObject>, written {"ref": path}), template-bound events (UiEvent,
// read only: a copy is bound by the template loader itself) and Kept(...)
// members, copied but not read from templates. An accessor may be a member
// pointer or a lambda returning a reference to the member.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/BuiltinComponents.h"
#include "engine/ui/UiEvent.h"
#include "engine/core/Geometry.h"

namespace bw {

class TemplateFields;
class Sprite;
class Texture;
struct Material;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

// A sprite as a template names it: the picture, or the name of one that
// could not be found (drawn as a placeholder).
struct SpriteSlot {
  std::shared_ptr<Sprite> sprite;
  std::string missing;
};

// The names of an enumeration's values, in declared order ("Simple",
// "Sliced", ...). A template gives the name or the value's number.
template <class E>
struct EnumNames {
  std::span<const char* const> names;
};

namespace fields {

// Reads one member from a template entry; members of other kinds are
// left as they are when the key is absent.
void Read(const TemplateFields& f, const char* key, bool& v);
void Read(const TemplateFields& f, const char* key, int& v);
void Read(const TemplateFields& f, const char* key, float& v);
void Read(const TemplateFields& f, const char* key, std::string& v);
void Read(const TemplateFields& f, const char* key, Vec2& v);
void Read(const TemplateFields& f, const char* key, Color& v);
void Read(const TemplateFields& f, const char* key, Padding& v);
void Read(const TemplateFields& f, const char* key, SpriteSlot& v);
void Read(const TemplateFields& f, const char* key, std::shared_ptr<Texture>& v);
void Read(const TemplateFields& f, const char* key, std::shared_ptr<Material>& v);
void Read(const TemplateFields& f, const char* key, Weak<GameObject>& v);
// A list of sprite references; one that is missing is left out (with a warning).
void Read(const TemplateFields& f, const char* key, std::vector<std::shared_ptr<Sprite>>& v);
// The index of the named value; -1 (with a warning) when unknown, -2 when absent.
int ReadEnum(const TemplateFields& f, const char* key, std::span<const char* const> names);
bool Has(const TemplateFields& f, const char* key);
GameObject* RefObject(const TemplateFields& f, const char* key);

template <class C>
void Read(const TemplateFields& f, const char* key, Weak<C>& v) {
  if (!Has(f, key)) return;
  GameObject* go = RefObject(f, key);
  v = go ? go->GetComponent<C>() : nullptr;
}
template <class... A>
void Read(const TemplateFields& f, const char* key, UiEvent<A...>& v) {
  BindTemplateCalls(v, f, key);
}

template <class T>
void Copy(T& dst, const T& src) {
  dst = src;
}
template <class... A>
void Copy(UiEvent<A...>&, const UiEvent<A...>&) {}

template <class T>
void Remap(T&, const CloneMap&) {}
template <class C>
void Remap(Weak<C>& v, const CloneMap& map) {
  v = map.Get(v.Get());
}

template <class Acc>
struct Value {
  const char* key;
  Acc acc;
};
template <class Acc, class E>
struct Enum {
  const char* key;
  Acc acc;
  EnumNames<E> names;
};
template <class Acc>
struct Kept {
  Acc acc;
};

template <class Obj, class Acc>
decltype(auto) At(Obj& o, const Acc& acc) {
  return std::invoke(acc, o);
}

template <class Obj, class Acc>
void ReadOne(Obj& o, const TemplateFields& f, const Value<Acc>& e) {
  Read(f, e.key, At(o, e.acc));
}
template <class Obj, class Acc, class E>
void ReadOne(Obj& o, const TemplateFields& f, const Enum<Acc, E>& e) {
  int i = ReadEnum(f, e.key, e.names.names);
  if (i >= 0) At(o, e.acc) = static_cast<E>(i);
}
template <class Obj, class Acc>
void ReadOne(Obj&, const TemplateFields&, const Kept<Acc>&) {}

template <class Obj, class Entry>
void CopyOne(Obj& dst, const Obj& src, const Entry& e) {
  Copy(At(dst, e.acc), At(src, e.acc));
}
template <class Obj, class Entry>
void RemapOne(Obj& o, const CloneMap& map, const Entry& e) {
  Remap(At(o, e.acc), map);
}

template <class T>
auto AsTuple(T entry) {
  return std::tuple<T>(std::move(entry));
}
template <class... T>
auto AsTuple(std::tuple<T...> list) {
  return list;
}

}  // namespace fields

template <class Acc>
auto Field(const char* key, Acc acc) {
  return fields::Value<Acc>{key, acc};
}
template <class Acc, class E>
auto Field(const char* key, Acc acc, EnumNames<E> names) {
  return fields::Enum<Acc, E>{key, acc, names};
}
// Copied by Clone(), not read from templates (state the widget works out).
template <class Acc>
auto Kept(Acc acc) {
  return fields::Kept<Acc>{acc};
}
// Entries and whole lists (a base class's) in order.
template <class... P>
auto FieldList(P... parts) {
  return std::tuple_cat(fields::AsTuple(std::move(parts))...);
}

template <class Obj, class List>
void ReadFieldList(Obj& o, const TemplateFields& f, const List& list) {
  std::apply([&](const auto&... e) { (fields::ReadOne(o, f, e), ...); }, list);
}
template <class Obj, class List>
void CopyFieldList(Obj& dst, const Obj& src, const List& list) {
  std::apply([&](const auto&... e) { (fields::CopyOne(dst, src, e), ...); }, list);
}
template <class Obj, class List>
void RemapFieldList(Obj& o, const CloneMap& map, const List& list) {
  std::apply([&](const auto&... e) { (fields::RemapOne(o, map, e), ...); }, list);
}

// Reads a template entry into a widget by its field list. The widget (or a
// base) may define FieldsRead(fields), for template keys that are actions
// rather than fields, and FieldsChanged(), run after a read and after a
// copy's references were remapped to re-check what the setters would.
template <class Self>
void ReadWidgetFields(Self& self, const TemplateFields& f) {
  ReadFieldList(self, f, Self::Fields());
  if constexpr (requires { self.FieldsRead(f); }) self.FieldsRead(f);
  if constexpr (requires { self.FieldsChanged(); }) self.FieldsChanged();
}

// Gives a widget Clone() and RemapAfterClone() from its field list.
template <class Self, class Base>
class WithFields : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<Self>();
    CopyFieldList(*c, static_cast<const Self&>(*this), Self::Fields());
    return c;
  }
  void RemapAfterClone(const CloneMap& map) override {
    Self& self = static_cast<Self&>(*this);
    RemapFieldList(self, map, Self::Fields());
    if constexpr (requires { self.FieldsChanged(); }) self.FieldsChanged();
  }
};

}  // namespace bw
