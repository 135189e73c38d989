#pragma once
// One chest of the rookie task track.
// Content table "Confs/rookieReward", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class RookieRewardVo {
 public:
  int id = 0;  // "id": chest id
  int Neednum = 0;  // "Neednum": finished rookie tasks needed
  int rewardType = 0;  // "rewardType": not used
  int rewardNum = 0;  // "rewardNum": diamonds in the chest

  static TableFields<RookieRewardVo> Fields();
};

inline TableFields<RookieRewardVo> RookieRewardVo::Fields() {
  static constexpr TableField<RookieRewardVo> kFields[] = {
      {"id", &RookieRewardVo::id},
      {"Neednum", &RookieRewardVo::Neednum},
      {"rewardType", &RookieRewardVo::rewardType},
      {"rewardNum", &RookieRewardVo::rewardNum},
  };
  return kFields;
}
