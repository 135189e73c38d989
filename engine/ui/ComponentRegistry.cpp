/*
 * Holds one process-wide table that maps names to component factories, field readers and callable
 * methods, and maps C++ classes back to their names. Access goes through Reg(), which adds the
 * built-in components on first use. Create builds a component by name, ReadFields fills it, and
 * FindOn with FindMethod resolves a bound call later.
 */
#include "engine/ui/ComponentRegistry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/ui/BuiltinComponents.h"

namespace bw {
namespace {
struct Entry {
  ComponentRegistry::Factory factory;
  ComponentRegistry::Reader reader;
};
struct Registry {
  std::unordered_map<std::string, Entry> types;
  std::map<std::pair<std::string, std::string>, ComponentRegistry::Method> methods;
  std::unordered_map<std::type_index, std::string> names;
  bool builtins = false;
};
Registry& Reg() {
  static Registry r;
  if (!r.builtins) {
    // Set before the call, because the registrations it makes come back through Reg() and would
    // otherwise recurse.
    r.builtins = true;
    RegisterBuiltinComponents();
  }
  return r;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& name, Factory factory, Reader reader) {
  Registry& r = Reg();
  if (!factory || r.types.count(name)) return false;
  r.types[name] = {std::move(factory), std::move(reader)};
  return true;
}

void ComponentRegistry::NoteType(std::type_index type, const std::string& name) { Reg().names.emplace(type, name); }

bool ComponentRegistry::IsRegistered(const std::string& name) { return Reg().types.count(name) > 0; }

Component* ComponentRegistry::Create(const std::string& name, GameObject& go) {
  Registry& r = Reg();
  auto it = r.types.find(name);
  if (it == r.types.end()) return nullptr;
  Component* c = it->second.factory(go);
  // Covers factories whose class was unknown at registration. emplace keeps the first name, so a
  // class noted as "A" and then created as "B" still reports "A".
  if (c) r.names.emplace(std::type_index(typeid(*c)), name);
  return c;
}

void ComponentRegistry::ReadFields(const std::string& name, Component* c, const TemplateFields& fields) {
  Registry& r = Reg();
  auto it = r.types.find(name);
  if (it != r.types.end() && it->second.reader) it->second.reader(c, fields);
  if (auto* self = dynamic_cast<ITemplateFields*>(c)) self->ReadTemplateFields(fields);
}

void ComponentRegistry::RegisterMethod(const std::string& type, const std::string& method, Method m) {
  // Unlike Register, a repeated pair replaces the earlier method. Map nodes do not move, so
  // pointers from FindMethod survive later registrations.
  Reg().methods[{type, method}] = std::move(m);
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(const std::string& type, const std::string& method) {
  Registry& r = Reg();
  auto it = r.methods.find({type, method});
  return it == r.methods.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::TypeNameOf(const Component* c) {
  if (!c) return {};
  Registry& r = Reg();
  auto it = r.names.find(std::type_index(typeid(*c)));
  return it == r.names.end() ? std::string() : it->second;
}

Component* ComponentRegistry::FindOn(const GameObject* go, const std::string& type) {
  if (!go) return nullptr;
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    // The name comes from the object's exact class, so a subclass does not match its base's name.
    if (c && c->Alive() && TypeNameOf(c) == type) return c;
  }
  return nullptr;
}

}  // namespace bw
