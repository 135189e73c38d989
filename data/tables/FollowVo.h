#pragma once
// One popularity level of the player.
// Content table "Confs/follow", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class FollowVo {
 public:
  int id = 0;  // "ID": popularity level
  std::string name;  // "name": level title
  int followNum = 0;  // "followNum": fans needed for the level
  int rewardType = 0;  // "rewardType": not used
  int MinAdd = 0;  // "MinAdd": fans gained per interval while the game is closed, up to six hours
  int FollowtaskNum = 0;  // "FollowtaskNum": number of follow tasks in the feed's daily offer

  static TableFields<FollowVo> Fields();
};

inline TableFields<FollowVo> FollowVo::Fields() {
  static constexpr TableField<FollowVo> kFields[] = {
      {"ID", &FollowVo::id},
      {"name", &FollowVo::name},
      {"followNum", &FollowVo::followNum},
      {"rewardType", &FollowVo::rewardType},
      {"MinAdd", &FollowVo::MinAdd},
      {"FollowtaskNum", &FollowVo::FollowtaskNum},
  };
  return kFields;
}
