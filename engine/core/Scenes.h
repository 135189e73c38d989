#pragma once
// Named scenes. A scene is a set of root objects that a builder makes;
// loading one is asynchronous: it happens in a later frame's delayed calls,
// after which every scene-loaded listener hears the scene's name. A replacing load first destroys the roots that
// are not persistent; an additive one keeps them. At least one whole frame
// (with its drawing) runs between the request and the load.
//
//   bw::Scenes::Register("MainScene", [](bw::World& w) { w.CreateObject("MainScene"); });
//   bw::Scenes::LoadAsync(world, "MainScene", /*additive=*/false);
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace bw {

class Scenes {
 public:
  using Builder = std::function<void(World&)>;
  using Listener = std::function<void(const std::string& name)>;

  // A later Register under the same name replaces the builder.
  static void Register(const std::string& name, Builder builder);
  static bool Has(std::string_view name);
  // Loads in a later frame. A name without a builder loads as an empty
  // scene (a log line says so). Returns false for an empty name.
  static bool LoadAsync(World& world, const std::string& name, bool additive);
  // Called for every scene that finished loading; returns an id for Remove.
  static uint64_t AddLoadedListener(Listener listener);
  static void RemoveLoadedListener(uint64_t id);
  // The name of the last scene that finished loading ("" before any).
  static const std::string& Active();
};

}  // namespace bw
