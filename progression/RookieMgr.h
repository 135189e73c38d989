#pragma once
// The rookie task chain: reports of progress by task kind. A manager
// component on "MgrObj": RookieMgr::Instance()->CompleteRookieTask(...).
#include <memory>

#include "app/core/MonoSingleton.h"

class RookieTaskVo;

class RookieMgr : public MonoSingleton<RookieMgr> {
 public:
  enum class ROOKIE_TASK_TYPE : int {
    HARVEST_SEEDS = 1,
    DAILY_SHOP = 2,
    MAGAZINE_CHALLENGE = 3,
    MAKEUP_EYE = 4,
    MIN_GAME = 5,
    PLANNING = 6,
    SANDOFTIME = 7,
    ELF = 8,
    DICAMOND_CALL = 9,
    VORANDELL = 10,
    EQUIP_COLOR = 11,
    UNLOCK_CURTAIN = 12,
    SAND_OF_TIME_LEVEL = 13,
    WEAR_AND_MATCH = 14,
    SAVCE_WEAR = 15,
  };

  // Start-up: a player without saved rookie tasks gets one saved record per
  // task row (its id and stage); otherwise the saved list is kept.
  void UserRookie();

  // One step of progress for the tasks of that kind: each task that counts
  // at any time, and the current task when it is of that kind; for
  // MAGAZINE_CHALLENGE, value is the level and the tasks aimed at that
  // level gain a further step. Saves the task list and sends "UpdateRookie"
  // when something moved.
  void CompleteRookieTask(ROOKIE_TASK_TYPE type, int value);

  // The id of the current rookie task: its place in the chain.
  int GetId() const;
  // The rookie task record of that id, or null.
  static std::shared_ptr<RookieTaskVo> GetRookieConfigByID(int id);
  // Takes the player to where the task is done. A makeup task opens
  // "WinMakeup" once makeup has opened, else tells the player it has not.
  void GotoTask(const RookieTaskVo& task);
};
