#pragma once
// One daily task. Also a saved record: the player's list of today's tasks holds these rows. The last two fields are not in the table and are never filled by the loader.
// Content table "Confs/dailyTask", keyed by member name = task id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class DailyTaskVo {
 public:
  int id = 0;  // "id": task id (the daily-task operations find today's tasks by it)
  std::string name;  // "name": task text
  std::string icon;  // "icon": task icon in the atlas "Texture/IconUI/TaskIconUI/TaskIconUI"
  int type = 0;  // "type": not used
  int num = 0;  // "num": count needed to complete the task
  int rewardType = 0;  // "rewardtype": reward kind: 1 coins; any other value diamonds
  int rewardNum = 0;  // "rewardnum": reward amount
  int dailyNum = 0;  // "dailynum": pool of the daily draw: 5 one pool, any other value the other pool
  int nowCount = 0;  // not in the table: progress today
  bool IsOnce = false;  // not in the table: set when the task is drawn for today

  static TableFields<DailyTaskVo> Fields();
};

inline TableFields<DailyTaskVo> DailyTaskVo::Fields() {
  static constexpr TableField<DailyTaskVo> kFields[] = {
      {"id", &DailyTaskVo::id},
      {"name", &DailyTaskVo::name},
      {"icon", &DailyTaskVo::icon},
      {"type", &DailyTaskVo::type},
      {"num", &DailyTaskVo::num},
      {"rewardtype", &DailyTaskVo::rewardType},
      {"rewardnum", &DailyTaskVo::rewardNum},
      {"dailynum", &DailyTaskVo::dailyNum},
  };
  return kFields;
}
