#pragma once
// One workshop recipe.
// Content table "Confs/zhizuo", grouped by type.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class MakeVo {
 public:
  int id = 0;  // "id": recipe id
  std::string name;  // "name": display name
  std::string picRes;  // "picRes": icon: an item sprite for type 1, a seed sprite in "Texture/IconUI/SeedIconUI/SeedIconUI" for type 2
  int type = 0;  // "type": 1 makes an item; 2 makes a seed from seeds
  int unlockId = 0;  // "unlockId": unlock condition, 0 none: for type 1 a flower-pot level, for type 2 a seed id
  int unlockNum = 0;  // "unlockNum": type 1: how many flower pots must be at that level or higher; type 2: how many of that seed the player must have made in the workshop
  std::vector<int> needitemId;  // "needitemId": item ids consumed
  std::vector<int> needitemNum;  // "needitemNum": counts of those items, by position
  int needseedId = 0;  // "needseedId": seed id consumed (type 2)
  int needSeedNum = 0;  // "needSeedNum": count of that seed consumed
  int suitID = 0;  // "suitID": not used
  int goodsID = 0;  // "goodsID": the item (type 1) or seed (type 2) made
  std::string words;  // "words": description

  static TableFields<MakeVo> Fields();
};

inline TableFields<MakeVo> MakeVo::Fields() {
  static constexpr TableField<MakeVo> kFields[] = {
      {"id", &MakeVo::id},
      {"name", &MakeVo::name},
      {"picRes", &MakeVo::picRes},
      {"type", &MakeVo::type},
      {"unlockId", &MakeVo::unlockId},
      {"unlockNum", &MakeVo::unlockNum},
      {"needitemId", &MakeVo::needitemId},
      {"needitemNum", &MakeVo::needitemNum},
      {"needseedId", &MakeVo::needseedId},
      {"needSeedNum", &MakeVo::needSeedNum},
      {"suitID", &MakeVo::suitID},
      {"goodsID", &MakeVo::goodsID},
      {"words", &MakeVo::words},
  };
  return kFields;
}
