#include "engine/core/Scenes.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace bw {

namespace {
struct State {
  std::map<std::string, Scenes::Builder, std::less<>> builders;
  std::vector<std::pair<uint64_t, Scenes::Listener>> listeners;
  uint64_t next = 1;
  std::string active;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Resets::Register([] { s = State{}; });
    return true;
  }();
  (void)registered;
  return s;
}

void Finish(World& world, const std::string& name, bool additive);

struct Pending {
  World* world;
  std::string name;
  bool additive;
  uint64_t askedFrame;
  void Schedule() const {
    Pending p = *this;
    world->Invoke(nullptr, 0.0, [p] {
      // Two frame starts later at least: a frame with its render has passed.
      if (p.world->FrameCount() < p.askedFrame + 2) return p.Schedule();
      Finish(*p.world, p.name, p.additive);
    }, "LoadScene " + name, true);
  }
};

void Finish(World& world, const std::string& name, bool additive) {
  if (!additive) world.UnloadScene();
  auto it = S().builders.find(name);
  if (it != S().builders.end()) {
    Scenes::Builder build = it->second;
    build(world);
  } else {
    Log::Warn("scene ", name, " has no builder; loaded empty");
  }
  S().active = name;
  // A listener may add or remove listeners: walk a copy.
  auto listeners = S().listeners;
  for (const auto& [id, fn] : listeners) {
    bool still = false;
    for (const auto& l : S().listeners) still = still || l.first == id;
    if (still && fn) fn(name);
  }
}
}  // namespace

void Scenes::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool Scenes::Has(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

bool Scenes::LoadAsync(World& world, const std::string& name, bool additive) {
  if (name.empty()) return false;
  // A delayed call of no owner that waits until a whole frame has been
  // drawn since the request (so that what the caller shows meanwhile, the
  // wait screen, is seen).
  Pending{&world, name, additive, world.FrameCount()}.Schedule();
  return true;
}

uint64_t Scenes::AddLoadedListener(Listener listener) {
  uint64_t id = S().next++;
  S().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Scenes::RemoveLoadedListener(uint64_t id) {
  auto& l = S().listeners;
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->first == id) {
      l.erase(it);
      return;
    }
}

const std::string& Scenes::Active() { return S().active; }

}  // namespace bw
