#pragma once
// One level of the little fairy who works the garden.
// Content table "Confs/littlefairy", keyed by ID.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class LittlefairyVo {
 public:
  int ID = 0;  // "ID": fairy level
  std::string name;  // "name": display name
  std::string PicRes;  // "PicRes": not used
  int PriceType = 0;  // "PriceType": not used
  int priceNum = 0;  // "priceNum": not used
  int time = 0;  // "time": minutes the fairy works per hire
  std::string WordDes;  // "WordDes": not used

  static TableFields<LittlefairyVo> Fields();
};

inline TableFields<LittlefairyVo> LittlefairyVo::Fields() {
  static constexpr TableField<LittlefairyVo> kFields[] = {
      {"ID", &LittlefairyVo::ID},
      {"name", &LittlefairyVo::name},
      {"PicRes", &LittlefairyVo::PicRes},
      {"PriceType", &LittlefairyVo::PriceType},
      {"priceNum", &LittlefairyVo::priceNum},
      {"time", &LittlefairyVo::time},
      {"WordDes", &LittlefairyVo::WordDes},
  };
  return kFields;
}
