#pragma once
// What the player store's setters set off in the layers above data/: the
// composition root (app/GameSetup.cpp) installs them at start-up. A hook
// left empty does nothing. Reset for tests by bw::Resets::ResetAll.
#include <functional>

class PlayerDataHooks {
 public:
  // The popularity level was set: opens the level-up pop-up.
  std::function<void(int level)> popularityLevelChanged;
  // The tutorial step was set: its analytics event.
  std::function<void(int step)> guideStepChanged;
  // A magazine level that a rookie task aims at was reached.
  std::function<void(int level)> magazineLevelReached;
  // The fan count was set: the popularity level follows it.
  std::function<void(int fans)> fansChanged;

  static const PlayerDataHooks& Current();
  static void Install(PlayerDataHooks hooks);
};
