#pragma once
// One item. Items 1, 2 and 3 are the currencies coins, diamonds and dye; the others are materials, cards and goods, all counted in the player's item dictionary.
// Content table "Confs/item", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class ItemVo {
 public:
  int id = 0;  // "id": item id
  std::string name;  // "name": display name
  std::string res;  // "res": icon sprite in the atlas "Texture/IconUI/ItemIcon/ItemIcon"
  int preceType = 0;  // "preceType": price kind in an islander's shop, as ClothesVo.island_buytype
  int priceNum = 0;  // "priceNum": price in an islander's shop
  std::string words;  // "words": not used

  static TableFields<ItemVo> Fields();
};

inline TableFields<ItemVo> ItemVo::Fields() {
  static constexpr TableField<ItemVo> kFields[] = {
      {"id", &ItemVo::id},
      {"name", &ItemVo::name},
      {"res", &ItemVo::res},
      {"preceType", &ItemVo::preceType},
      {"priceNum", &ItemVo::priceNum},
      {"words", &ItemVo::words},
  };
  return kFields;
}
