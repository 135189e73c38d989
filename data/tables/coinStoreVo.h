#pragma once
// One row of the currency shop: row "1" gives diamonds for a rewarded video, rows "2" to "4" sell coin packs for diamonds.
// Content table "Confs/coinstore", keyed by member name.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class coinStoreVo {
 public:
  int id = 0;  // "id": row id
  std::string name;  // "name": display name
  int goodsType = 0;  // "goodsType": not used
  int goodsNum = 0;  // "goodsNum": amount given (diamonds for row "1", coins otherwise)
  int priceType = 0;  // "priceType": not used
  int PriceNum = 0;  // "PriceNum": price in diamonds of a coin pack
  int limited = 0;  // "limited": not used
  int limitedNum = 0;  // "limitedNum": daily limit of row "1"

  static TableFields<coinStoreVo> Fields();
};

inline TableFields<coinStoreVo> coinStoreVo::Fields() {
  static constexpr TableField<coinStoreVo> kFields[] = {
      {"id", &coinStoreVo::id},
      {"name", &coinStoreVo::name},
      {"goodsType", &coinStoreVo::goodsType},
      {"goodsNum", &coinStoreVo::goodsNum},
      {"priceType", &coinStoreVo::priceType},
      {"PriceNum", &coinStoreVo::PriceNum},
      {"limited", &coinStoreVo::limited},
      {"limitedNum", &coinStoreVo::limitedNum},
  };
  return kFields;
}
