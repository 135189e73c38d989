#pragma once
// One frame of the photo studio.
// Content table "Confs/photoframe", keyed by Id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class PhotoFrameVo {
 public:
  int Id = 0;  // "Id": frame id
  std::string Name;  // "Name": display name
  std::string PicRes;  // "PicRes": frame picture in the atlas "Texture/IconUI/PhotoEditorIcon/PhotoEditorIcon"
  int PriceType = 0;  // "PriceType": price kind: 2 coins, 3 diamonds, 4 rewarded videos; other values: not for sale
  int PriceNum = 0;  // "PriceNum": price, or the number of videos for kind 4

  static TableFields<PhotoFrameVo> Fields();
};

inline TableFields<PhotoFrameVo> PhotoFrameVo::Fields() {
  static constexpr TableField<PhotoFrameVo> kFields[] = {
      {"Id", &PhotoFrameVo::Id},
      {"Name", &PhotoFrameVo::Name},
      {"PicRes", &PhotoFrameVo::PicRes},
      {"PriceType", &PhotoFrameVo::PriceType},
      {"PriceNum", &PhotoFrameVo::PriceNum},
  };
  return kFields;
}
