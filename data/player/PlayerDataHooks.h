#pragma once
// What the player store's setters set off in the layers above data/: the
// composition root (app/GameSetup.cpp) installs them at start-up. A hook
// left empty does nothing. Reset for tests by bw::Resets::ResetAll.
#include <functional>
#include <string>

#include "data/tables/UnlockType.h"
#include "engine/services/Properties.h"

class PlayerDataHooks {
 public:
  // An analytics event of the store's operations (gains, level-ups).
  std::function<void(const std::string& event, const bw::PropList& properties)> track;
  // A short message to the player: the toast "TipsTipView".
  std::function<void(const std::string& text)> showTips;
  // A feature opened by a level-up: the buttons gated by it refresh.
  std::function<void(UnlockType feature)> featureUnlocked;
  // A level-up with the comma list of the features it opened ("" none):
  // the level-up chain of pop-ups shows it.
  std::function<void(int level, const std::string& unlockId)> levelReached;
  // "AlertUnlock" of the level-up chain closed (PlayerDataUtil.CallBack):
  // the guide hand, then the next level-up.
  std::function<void()> unlockClosed;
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
