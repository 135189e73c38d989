#pragma once
// One piece of furniture. Also a saved record: the player's furniture lists hold these rows.
// Content table "Confs/furniture", grouped by home.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class FurnitureVo {
 public:
  int id = 0;  // "id": furniture id
  std::string name;  // "name": display name
  int home = 0;  // "home": room id the piece belongs to
  std::string IconRes;  // "IconRes": icon in the atlas "Texture/IconUI/RoomIcon/RoomIcon"
  std::string PicRes;  // "PicRes": picture placed in the room
  std::vector<int> MatType;  // "MatType": material ids needed to make the piece (as RoomVo.MatType)
  std::vector<int> MatNum;  // "MatNum": counts of those materials, by position

  static TableFields<FurnitureVo> Fields();
};

inline TableFields<FurnitureVo> FurnitureVo::Fields() {
  static constexpr TableField<FurnitureVo> kFields[] = {
      {"id", &FurnitureVo::id},
      {"name", &FurnitureVo::name},
      {"home", &FurnitureVo::home},
      {"IconRes", &FurnitureVo::IconRes},
      {"PicRes", &FurnitureVo::PicRes},
      {"MatType", &FurnitureVo::MatType},
      {"MatNum", &FurnitureVo::MatNum},
  };
  return kFields;
}
