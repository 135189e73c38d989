#pragma once
// One rookie task.
// Content table "Confs/rookietask", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class RookieTaskVo {
 public:
  int id = 0;  // "id": task id
  int stage = 0;  // "stage": rookie stage the task belongs to
  std::string taskwords;  // "taskwords": task text
  int tasksave = 0;  // "tasksave": 1: progress counts even while the task is not the current one; other values: only while it is current
  int tasktype = 0;  // "tasktype": kind of the task (the rookie task types of the game; 1 harvest a seed)
  int taskID = 0;  // "taskID": seed id of a harvest task
  int tasknum = 0;  // "tasknum": count needed
  int rewardtype = 0;  // "rewardtype": 1 diamonds, 2 coins, 3 seeds of rewardid, 4 dye, 5 minutes of sand-of-time (added to the video-bought time)
  int rewardid = 0;  // "rewardid": seed id of a seed reward
  int rewardnum = 0;  // "rewardnum": reward amount

  static TableFields<RookieTaskVo> Fields();
};

inline TableFields<RookieTaskVo> RookieTaskVo::Fields() {
  static constexpr TableField<RookieTaskVo> kFields[] = {
      {"id", &RookieTaskVo::id},
      {"stage", &RookieTaskVo::stage},
      {"taskwords", &RookieTaskVo::taskwords},
      {"tasksave", &RookieTaskVo::tasksave},
      {"tasktype", &RookieTaskVo::tasktype},
      {"taskID", &RookieTaskVo::taskID},
      {"tasknum", &RookieTaskVo::tasknum},
      {"rewardtype", &RookieTaskVo::rewardtype},
      {"rewardid", &RookieTaskVo::rewardid},
      {"rewardnum", &RookieTaskVo::rewardnum},
  };
  return kFields;
}
