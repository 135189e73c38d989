#pragma once
// One day of the attendance calendar, in table order.
// Content table "Confs/sign", keyed by member name.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class signVo {
 public:
  int id = 0;  // "ID": day id
  int rewardType = 0;  // "rewardType": 1 coins, 2 diamonds, 3 seeds, 4 a piece of clothing, 5 items
  int num = 0;  // "Num": amount
  std::string goodsID;  // "goodsID": seed, clothes or item id of kinds 3 to 5

  static TableFields<signVo> Fields();
};

inline TableFields<signVo> signVo::Fields() {
  static constexpr TableField<signVo> kFields[] = {
      {"ID", &signVo::id},
      {"rewardType", &signVo::rewardType},
      {"Num", &signVo::num},
      {"goodsID", &signVo::goodsID},
  };
  return kFields;
}
