#pragma once
// One clothing brand.
// Content table "Confs/brand", keyed by Id.
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableField.h"

class BrandVo {
 public:
  int Id = 0;  // "id": brand id
  std::string name;  // "name": display name
  std::string PicRes;  // "PicRes": brand icon: a sprite of the atlas "Texture/BrandIcon/BrandIcon", or the sprite "Texture/BrandIcon/" followed by this name
  std::vector<int> clothesID;  // "clothesID": the clothes ids of the brand
  int followSec = 0;  // "followSec": as SuitVo.followSec
  std::vector<int> followNum;  // "followNum": as SuitVo.followNum
  std::string tag;  // "tag": label shown on the brand's pictorial cell

  static TableFields<BrandVo> Fields();
};

inline TableFields<BrandVo> BrandVo::Fields() {
  static constexpr TableField<BrandVo> kFields[] = {
      {"id", &BrandVo::Id},
      {"name", &BrandVo::name},
      {"PicRes", &BrandVo::PicRes},
      {"clothesID", &BrandVo::clothesID},
      {"followSec", &BrandVo::followSec},
      {"followNum", &BrandVo::followNum},
      {"tag", &BrandVo::tag},
  };
  return kFields;
}
