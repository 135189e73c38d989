#pragma once
// One room of the home. Also a saved record: the player's rooms hold these rows.
// Content table "Confs/room", keyed by member name = room id.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class RoomVo {
 public:
  int id = 0;  // "id": room id
  std::string name;  // "name": display name
  std::string PicRes;  // "PicRes": room picture in the atlas "Texture/IconUI/RoomIcon/RoomIcon"
  std::vector<int> MatType;  // "MatType": material ids needed to unlock the room (mapped to EnemuType.MaterialType by Utils.GetMaterialType)
  std::vector<int> MatNum;  // "MatNum": counts of those materials, by position

  static TableFields<RoomVo> Fields();
};

inline TableFields<RoomVo> RoomVo::Fields() {
  static constexpr TableField<RoomVo> kFields[] = {
      {"id", &RoomVo::id},
      {"name", &RoomVo::name},
      {"PicRes", &RoomVo::PicRes},
      {"MatType", &RoomVo::MatType},
      {"MatNum", &RoomVo::MatNum},
  };
  return kFields;
}
