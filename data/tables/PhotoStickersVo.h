#pragma once
// One sticker of the photo studio.
// Content table "Confs/photoStickers", keyed by Id.
#include <span>
#include <string>

#include "data/tables/TableField.h"
#include "data/tables/TablePoint.h"

class PhotoStickersVo {
 public:
  int Id = 0;  // "Id": sticker id
  std::string Name;  // "Name": display name
  std::string PicRes;  // "PicRes": sticker picture in the atlas "Texture/IconUI/PhotoEditorIcon/PhotoEditorIcon"
  int PriceType = 0;  // "PriceType": price kind: 2 coins, 3 diamonds, 4 rewarded videos; other values: not for sale
  int PriceNum = 0;  // "PriceNum": price, or the number of videos for kind 4
  TablePoint Coordinate;  // "Coordinate": not used; the member must still be present
  float multiple = 0;  // "multiple": scale applied to the sticker when it is placed

  static TableFields<PhotoStickersVo> Fields();
};

inline TableFields<PhotoStickersVo> PhotoStickersVo::Fields() {
  static constexpr TableField<PhotoStickersVo> kFields[] = {
      {"Id", &PhotoStickersVo::Id},
      {"Name", &PhotoStickersVo::Name},
      {"PicRes", &PhotoStickersVo::PicRes},
      {"PriceType", &PhotoStickersVo::PriceType},
      {"PriceNum", &PhotoStickersVo::PriceNum},
      {"Coordinate", &PhotoStickersVo::Coordinate},
      {"multiple", &PhotoStickersVo::multiple},
  };
  return kFields;
}
