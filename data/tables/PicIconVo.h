#pragma once
// The pictures of one flower's growth stages 1 (seed) to 5 (mature). At each stage the garden shows the flower by putting that stage's slot picture (SlotPic1 to SlotPic5) on that stage's slot (Slot1 to Slot5) of the flower's skeleton.
// Content table "Confs/seedPic", keyed by member name = SeedVo.Pic_id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class PicIconVo {
 public:
  std::string id;  // "id": picture-set id
  std::string Pic1;  // "Pic1": not used
  std::string Slot1;  // "slot1": skeleton slot dressed at stage 1
  std::string SlotPic1;  // "slot_pic1": attachment sprite for that slot at stage 1
  std::string Pic2;  // "Pic2": not used
  std::string Slot2;  // "slot2": skeleton slot dressed at stage 2
  std::string SlotPic2;  // "slot_pic2": attachment sprite at stage 2
  std::string Pic3;  // "Pic3": not used
  std::string Slot3;  // "slot3": skeleton slot dressed at stage 3
  std::string SlotPic3;  // "slot_pic3": attachment sprite at stage 3; also the stage-3 picture of the flower pictorial
  std::string Pic4;  // "Pic4": not used
  std::string Slot4;  // "slot4": skeleton slot dressed at stage 4
  std::string SlotPic4;  // "slot_pic4": attachment sprite at stage 4; also the stage-4 picture of the flower pictorial
  std::string Pic5;  // "Pic5": icon of the mature flower in the atlas "Texture/IconUI/FlowerGrowUI/FlowerGrowUI" (seed details, harvest and mutation pop-ups)
  std::string Slot5;  // "slot5": skeleton slot dressed at stage 5
  std::string SlotPic5;  // "slot_pic5": attachment sprite at stage 5; also the mature picture of the flower pictorial and its book cell (in the atlas "Texture/IconUI/FlowerGrowUI/FlowerGrowUI")

  static TableFields<PicIconVo> Fields();
};

inline TableFields<PicIconVo> PicIconVo::Fields() {
  static constexpr TableField<PicIconVo> kFields[] = {
      {"id", &PicIconVo::id},
      {"Pic1", &PicIconVo::Pic1},
      {"slot1", &PicIconVo::Slot1},
      {"slot_pic1", &PicIconVo::SlotPic1},
      {"Pic2", &PicIconVo::Pic2},
      {"slot2", &PicIconVo::Slot2},
      {"slot_pic2", &PicIconVo::SlotPic2},
      {"Pic3", &PicIconVo::Pic3},
      {"slot3", &PicIconVo::Slot3},
      {"slot_pic3", &PicIconVo::SlotPic3},
      {"Pic4", &PicIconVo::Pic4},
      {"slot4", &PicIconVo::Slot4},
      {"slot_pic4", &PicIconVo::SlotPic4},
      {"Pic5", &PicIconVo::Pic5},
      {"slot5", &PicIconVo::Slot5},
      {"slot_pic5", &PicIconVo::SlotPic5},
  };
  return kFields;
}
