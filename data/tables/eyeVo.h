#pragma once
// One eye colour.
// Content table "Confs/eye", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class eyeVo {
 public:
  int id = 0;  // "id": eye-colour id
  std::string name;  // "name": display name
  std::string iconRes;  // "iconRes": icon sprite in the atlas "Texture/IconUI/makeUpUI/makeUpUI"
  int unlock = 0;  // "unlock": 1: owned from the start
  int priceType = 0;  // "priceType": as faceVo.priceType
  int priceNum = 0;  // "priceNum": price in diamonds
  std::string slot;  // "slot": skeleton slot(s) that the colour dresses
  std::string slotPic;  // "slotPic": attachment sprite(s) for those slots

  static TableFields<eyeVo> Fields();
};

inline TableFields<eyeVo> eyeVo::Fields() {
  static constexpr TableField<eyeVo> kFields[] = {
      {"id", &eyeVo::id},
      {"name", &eyeVo::name},
      {"iconRes", &eyeVo::iconRes},
      {"unlock", &eyeVo::unlock},
      {"priceType", &eyeVo::priceType},
      {"priceNum", &eyeVo::priceNum},
      {"slot", &eyeVo::slot},
      {"slotPic", &eyeVo::slotPic},
  };
  return kFields;
}
