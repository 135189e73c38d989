#pragma once
// One building material sold in an islander's shop.
// Content table "Confs/friend4store", keyed by member name = material id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class MaterialVo {
 public:
  int Id = 0;  // "id": material id
  std::string name;  // "name": display name
  std::string IconPic;  // "IconPic": icon sprite in the atlas "Texture/EliminationSeceneUI/EliminationSeceneUI"
  int Num = 0;  // "Num": amount one purchase gives
  int SellType = 0;  // "SellType": price kind in an islander's shop, as ClothesVo.island_buytype
  int priceNum = 0;  // "priceNum": price

  static TableFields<MaterialVo> Fields();
};

inline TableFields<MaterialVo> MaterialVo::Fields() {
  static constexpr TableField<MaterialVo> kFields[] = {
      {"id", &MaterialVo::Id},
      {"name", &MaterialVo::name},
      {"IconPic", &MaterialVo::IconPic},
      {"Num", &MaterialVo::Num},
      {"SellType", &MaterialVo::SellType},
      {"priceNum", &MaterialVo::priceNum},
  };
  return kFields;
}
