#pragma once
// One slot of the daily seed shop; each day every slot draws one of its seeds.
// Content table "Confs/dailystore", keyed by member name = slot id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class dailyStoreVo {
 public:
  int id = 0;  // "ID": slot id
  std::string goods;  // "goods": comma list of seed ids, one drawn per day
  int num = 0;  // "num": seeds given per claim
  int buyType = 0;  // "buyType": 1 claimed free; any other value claimed by rewarded video
  int priceNum = 0;  // "priceNum": claims per day; the slot is sold out when today's claims reach it

  static TableFields<dailyStoreVo> Fields();
};

inline TableFields<dailyStoreVo> dailyStoreVo::Fields() {
  static constexpr TableField<dailyStoreVo> kFields[] = {
      {"ID", &dailyStoreVo::id},
      {"goods", &dailyStoreVo::goods},
      {"num", &dailyStoreVo::num},
      {"buyType", &dailyStoreVo::buyType},
      {"priceNum", &dailyStoreVo::priceNum},
  };
  return kFields;
}
