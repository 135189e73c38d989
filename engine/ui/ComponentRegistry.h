#pragma once
// Components by type name, for screen templates.
//
//   bw::ComponentRegistry::Register<WinLoading>("WinLoading");
//   bw::ComponentRegistry::Register("WinLoading", [](bw::GameObject& go) { return go.AddComponent<WinLoading>(); });
//   bw::ComponentRegistry::RegisterMethod<WinTop>("WinTop", "ShopeClick", &WinTop::ShopeClick);
//
// A template's component entry names a registered type; a button's bound
// call names a component type on an object and one of its registered
// methods. A component that implements ITemplateFields reads its own fields
// from the template. The engine's widgets are registered from the start.
// Register from start-up code (not from static initialisers, which a static
// library may drop).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace bw {

class TemplateFields;

class ITemplateFields {
 public:
  virtual ~ITemplateFields() = default;
  // Called after the whole template tree exists (object references
  // resolve) and before the instance is activated (before Awake).
  virtual void ReadTemplateFields(const TemplateFields& fields) = 0;
};

class ComponentRegistry {
 public:
  // Adds the component to the object and returns it.
  using Factory = std::function<Component*(GameObject&)>;
  using Reader = std::function<void(Component*, const TemplateFields&)>;
  using Method = std::function<void(Component*, const std::string& arg)>;

  // Returns false (and keeps the old entry) when the name is taken.
  static bool Register(const std::string& name, Factory factory, Reader reader = {});
  template <class T>
  static bool Register(const std::string& name, Reader reader = {}) {
    bool added = Register(name, [](GameObject& go) -> Component* { return go.AddComponent<T>(); }, std::move(reader));
    if (added) NoteType(std::type_index(typeid(T)), name);
    return added;
  }
  // Remembers the registered name of a class (done by Register<T>).
  static void NoteType(std::type_index type, const std::string& name);
  static bool IsRegistered(const std::string& name);
  // Null when the name is unknown.
  static Component* Create(const std::string& name, GameObject& go);
  static void ReadFields(const std::string& name, Component* c, const TemplateFields& fields);

  static void RegisterMethod(const std::string& type, const std::string& method, Method m);
  template <class T>
  static void RegisterMethod(const std::string& type, const std::string& method, void (T::*m)()) {
    RegisterMethod(type, method, [m](Component* c, const std::string&) {
      if (auto* t = dynamic_cast<T*>(c)) (t->*m)();
    });
  }
  template <class T>
  static void RegisterMethod(const std::string& type, const std::string& method, void (T::*m)(const std::string&)) {
    RegisterMethod(type, method, [m](Component* c, const std::string& arg) {
      if (auto* t = dynamic_cast<T*>(c)) (t->*m)(arg);
    });
  }
  static const Method* FindMethod(const std::string& type, const std::string& method);

  // The registered name a component was created under (or of its class),
  // empty when unknown.
  static std::string TypeNameOf(const Component* c);
  // The first component of that registered type on the object.
  static Component* FindOn(const GameObject* go, const std::string& type);
};

}  // namespace bw
