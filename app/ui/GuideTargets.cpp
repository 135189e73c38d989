/*
 * Keeps two static maps by name, one of weak object references and one of delegates, which screens
 * fill and the guide reads. A later entry under a name replaces the earlier one, and a reset
 * empties both maps.
 */
#include "app/ui/GuideTargets.h"

#include <map>

#include "engine/core/Singletons.h"

namespace {
struct Entries {
  std::map<std::string, bw::Weak<bw::GameObject>> objects;
  std::map<std::string, bw::Delegate<>> steps;
};
Entries& E() {
  static Entries e;
  static bool registered = [] {
    bw::Resets::Register([] { E() = Entries{}; });
    return true;
  }();
  (void)registered;
  return e;
}
}  // namespace

void GuideTargets::SetObject(const std::string& name, bw::GameObject* object) { E().objects[name] = object; }

bw::GameObject* GuideTargets::Object(const std::string& name) {
  // find does not insert, so asking for an unknown name leaves the map unchanged.
  auto it = E().objects.find(name);
  return it == E().objects.end() ? nullptr : it->second.Get();
}

void GuideTargets::SetStep(const std::string& name, bw::Delegate<> step) { E().steps[name] = std::move(step); }

bool GuideTargets::Run(const std::string& name) {
  auto it = E().steps.find(name);
  return it != E().steps.end() && it->second();
}
