#pragma once
// One player level.
// Content table "Confs/Plevel", keyed by member name = level.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class LevelVo {
 public:
  int level = 0;  // "level": level
  int need_EXP = 0;  // "need_EXP": experience needed at this level to reach the next
  int reward_gem = 0;  // "reward_gem": diamonds granted on reaching the level
  std::string Column3;  // "Column3": not used
  std::string Column4;  // "Column4": not used

  static TableFields<LevelVo> Fields();
};

inline TableFields<LevelVo> LevelVo::Fields() {
  static constexpr TableField<LevelVo> kFields[] = {
      {"level", &LevelVo::level},
      {"need_EXP", &LevelVo::need_EXP},
      {"reward_gem", &LevelVo::reward_gem},
      {"Column3", &LevelVo::Column3},
      {"Column4", &LevelVo::Column4},
  };
  return kFields;
}
