#pragma once
// The sand of time: a budget of seconds that shortens a plot's running
// growth period. The machine has levels (content table "timemachine"):
// each level's capacity is also its daily refill, videos add minutes and
// coins buy the next level, which fills the budget at the new capacity.
// The budget is spent from freeTime first, then from videoTime (the part
// the player sees); every change is saved as the player's TimeMachine.
#include <memory>

#include "app/core/MonoSingleton.h"

class TimemachineVo;

class SandOfTimeMgr : public MonoSingleton<SandOfTimeMgr> {
 public:
  int level = 1;
  int freeTime = 0;   // seconds, spent first; nothing raises it
  int videoTime = 0;  // seconds, shown as the extra time
  bool isShow = true;  // copy of the saved flag IsShowSandOfTime

  // Start-up and each opening of the machine's screen: copies the saved
  // machine, or stores a level-1 machine holding level 1's capacity.
  void UserTimeMachine();
  // Stores the three fields as the player's TimeMachine (saves).
  void SaveData();
  void AddVideoTime(int seconds);
  // The day change: the budget is refilled to the level's capacity.
  void dailyUpdateTime();
  // Coins are paid by the caller. The first level-up (from level 1) counts
  // a rookie task; at the top level nothing changes.
  void UpLevel();
  // Whether any budget is left (the argument is not used).
  bool isTime(int seconds) const;
  // Spends up to t seconds and answers the seconds the budget did not cover
  // (0 when it covered them all, and 0 with nothing spent when it is empty).
  int consumeTime(int t);
  // Stores the no-show flag of the speed-up confirmation (saves).
  void IsShow(bool show);

  // The row of a level, or null.
  static std::shared_ptr<TimemachineVo> Row(int level);
  // Whether the table has a row above that level.
  static bool HasNext(int level) { return Row(level + 1) != nullptr; }
};
