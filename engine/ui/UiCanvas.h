#pragma once
// The UI root: a persistent root object "UIRoot" with a Canvas spanning the
// 1080 x 1920 reference canvas, three stretched layer roots drawn in this
// order — "WinRoot" (windows), "AlertRoot" (pop-ups), "TipsRoot" (toasts) —
// and a persistent "EventSystem" object that turns input into UI events.
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace bw {

struct UiRoots {
  GameObject* root = nullptr;
  GameObject* windows = nullptr;
  GameObject* alerts = nullptr;
  GameObject* tips = nullptr;
  EventSystem* events = nullptr;
};

class UiCanvas {
 public:
  static constexpr const char* kRootName = "UIRoot";
  static constexpr const char* kLayerNames[3] = {"WinRoot", "AlertRoot", "TipsRoot"};
  // Builds the roots, or returns the ones the world already has.
  static UiRoots Create(World& world);
  // The roots of the world, null members where missing.
  static UiRoots Find(const World& world);
};

// Answers the script runner's questions about open screens. The window
// manager installs its own; until then screens are the active objects
// directly under the three layer roots, found by name (the last opened
// — the last child — first).
class IScreenLocator {
 public:
  virtual ~IScreenLocator() = default;
  virtual bool IsOpen(const std::string& name) const = 0;
  virtual GameObject* ScreenRoot(const std::string& name) const = 0;
  // Opens a screen by name (the script's "open"); false when it cannot.
  // The layer-root locator instantiates "Prefab/UI/<name>" on the window
  // layer.
  virtual bool Open(const std::string& /*name*/) { return false; }
  // Opens a screen with a parameter text, recording what it answers when
  // it closes; by default the parameter is ignored.
  virtual bool Open(const std::string& name, const std::string& /*param*/) { return Open(name); }
  // What the screen last opened by Open(name, param) answered: nullopt
  // while it has not closed, "none" when it closed without an answer.
  virtual std::optional<std::string> LastResult(const std::string& /*name*/) const { return std::nullopt; }
};

class ScreenLocator {
 public:
  // The installed locator, or the layer-root one.
  static IScreenLocator& Get();
  // Installs a locator (null: back to the layer-root one). Not owned.
  static void Set(IScreenLocator* locator);
};

}  // namespace bw
