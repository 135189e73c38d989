/*
 * Keeps one optional start and one optional quit callback per manager slot in a function-local
 * table, which the setters and runners reach through S(). Installs have to come before RunInits,
 * which calls whatever is there at that moment; a later install in the same slot replaces the
 * earlier callback.
 */
#include "app/core/StartupManagers.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace {
struct Slots {
  std::array<std::function<void()>, StartupManagers::kCount> init, quit;
};

Slots& S() {
  static Slots s;
  // Registers the reset once, on first use; a reset empties every slot, so the managers must be
  // installed again afterwards.
  static const bool registered = [] {
    bw::Resets::Register([] { s = Slots{}; });
    return true;
  }();
  (void)registered;
  return s;
}

// Slots count from 1 and the arrays from 0: Texture2DPool (1) maps to 0, DailyTaskTimerScript (15)
// to 14.
size_t At(StartupManager slot) { return static_cast<size_t>(slot) - 1; }
}  // namespace

void StartupManagers::SetInit(StartupManager slot, std::function<void()> init) { S().init[At(slot)] = std::move(init); }
void StartupManagers::SetQuit(StartupManager slot, std::function<void()> quit) { S().quit[At(slot)] = std::move(quit); }
bool StartupManagers::HasInit(StartupManager slot) { return static_cast<bool>(S().init[At(slot)]); }

void StartupManagers::RunInits() {
  for (int i = 1; i <= kCount; ++i) {
    auto slot = static_cast<StartupManager>(i);
    if (auto& fn = S().init[At(slot)])
      fn();
    else
      bw::Log::Debug("start-up: no ", Name(slot), " installed");
  }
}

void StartupManagers::RunQuit(StartupManager slot) {
  if (auto& fn = S().quit[At(slot)]) fn();
}

const char* StartupManagers::Name(StartupManager slot) {
  static const char* names[kCount] = {"Texture2DPool", "SeasonTimeMgr", "IslanderMgr", "PopupMgr", "PowerMgr",
                                      "GardenFurnishMgr", "LevelUnlockManager", "RedDotManager", "ElfHangUpMgr",
                                      "SandOfTimeMgr", "OutfitMgr", "RookieMgr", "FlowerPotMgr", "NoticeMgr",
                                      "DailyTaskTimerScript"};
  return names[At(slot)];
}
