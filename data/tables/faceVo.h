#pragma once
// One face or eye-shape makeup.
// Content table "Confs/face", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class faceVo {
 public:
  int id = 0;  // "id": makeup id
  std::string name;  // "name": display name
  int type = 0;  // "type": 1 face; any other value eye shape
  std::string picRes;  // "picRes": icon sprite in the atlas "Texture/IconUI/makeUpUI/makeUpUI"
  std::string faceSlot;  // "faceSlot": skeleton slot(s) that the makeup dresses
  std::string slotPic;  // "slotPic": attachment sprite(s) for those slots
  std::string eyeColorId;  // "eyeColorid": comma list of the eyeVo ids offered with this eye shape
  int unlock = 0;  // "unlock": 1: owned from the start
  int priceType = 0;  // "priceType": 2 bought with diamonds; 3 unlocked by a rewarded video; other values not for sale
  int priceNum = 0;  // "priceNum": price in diamonds

  static TableFields<faceVo> Fields();
};

inline TableFields<faceVo> faceVo::Fields() {
  static constexpr TableField<faceVo> kFields[] = {
      {"id", &faceVo::id},
      {"name", &faceVo::name},
      {"type", &faceVo::type},
      {"picRes", &faceVo::picRes},
      {"faceSlot", &faceVo::faceSlot},
      {"slotPic", &faceVo::slotPic},
      {"eyeColorid", &faceVo::eyeColorId},
      {"unlock", &faceVo::unlock},
      {"priceType", &faceVo::priceType},
      {"priceNum", &faceVo::priceNum},
  };
  return kFields;
}
