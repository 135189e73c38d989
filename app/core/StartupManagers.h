#pragma once
// The long-lived managers that start-up starts, in their fixed order. Each
// folder installs the start (and, where it has one, the quit step) of its
// own managers from its install function; GameEnter runs the starts in the
// order below and the quit steps in the order it records the quit. A slot
// nobody installed is skipped with a debug line, so a folder that is not
// built yet leaves the rest running.
#include <functional>

enum class StartupManager : int {
  Texture2DPool = 1,
  SeasonTimeMgr,
  IslanderMgr,
  PopupMgr,
  PowerMgr,
  GardenFurnishMgr,
  LevelUnlockManager,
  RedDotManager,
  ElfHangUpMgr,
  SandOfTimeMgr,
  OutfitMgr,
  RookieMgr,
  FlowerPotMgr,
  NoticeMgr,
  DailyTaskTimerScript,
};

class StartupManagers {
 public:
  static constexpr int kCount = 15;
  static void SetInit(StartupManager slot, std::function<void()> init);
  static void SetQuit(StartupManager slot, std::function<void()> quit);
  static bool HasInit(StartupManager slot);
  // Every installed start, slot 1 to 15.
  static void RunInits();
  // The quit step of that slot, when one is installed.
  static void RunQuit(StartupManager slot);
  static const char* Name(StartupManager slot);
};
