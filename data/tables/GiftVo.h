#pragma once
// One gift pack of the gift shop and the pop-up offers.
// Content table "Confs/gift", keyed by ID.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class GiftVo {
 public:
  int ID = 0;  // "ID": pack id
  std::string name;  // "name": display name
  int goodsType = 0;  // "goodsType": 1 seed pack; 2 clothes pack
  std::vector<std::string> goodsID;  // "goodsID": one entry per reward; an entry is a "_"-separated list of ids of which one is drawn uniformly
  std::vector<int> goodsNum;  // "goodsNum": count of each reward, by position
  int PriceType1 = 0;  // "PriceType1": 1 paid with rewarded videos; 2 paid with diamonds
  int Price1Num = 0;  // "Price1Num": number of videos or diamonds

  static TableFields<GiftVo> Fields();
};

inline TableFields<GiftVo> GiftVo::Fields() {
  static constexpr TableField<GiftVo> kFields[] = {
      {"ID", &GiftVo::ID},
      {"name", &GiftVo::name},
      {"goodsType", &GiftVo::goodsType},
      {"goodsID", &GiftVo::goodsID},
      {"goodsNum", &GiftVo::goodsNum},
      {"PriceType1", &GiftVo::PriceType1},
      {"Price1Num", &GiftVo::Price1Num},
  };
  return kFields;
}
