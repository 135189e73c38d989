#pragma once
// One colour variant of a piece.
// Content table "Confs/clothescolor", keyed by member name = variant id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class clothescolorVo {
 public:
  int id = 0;  // "ID": variant id
  std::string name;  // "name": display name
  std::string color;  // "color": the variant's colour as shown on its swatch
  std::string Icon_name;  // "Icon_name": icon sprite of the variant
  std::string slotPic_name;  // "slotPic_name": comma list of attachment sprites that replace the piece's picName while the variant is worn
  int color_num = 0;  // "color_num": dye needed to make the variant
  std::string model_percent;  // "model_percent": not used
  std::string rank;  // "rank": quality letter shown on the variant's cell, held as text without conversion
  std::string style;  // "style": comma list of style ids shown on the variant's cell
  std::string clothesType;  // "clothesType": as ClothesVo.clothesType, for the variant's cell
  int suitID = 0;  // "suitID": suit or brand id, for the variant's brand icon

  static TableFields<clothescolorVo> Fields();
};

inline TableFields<clothescolorVo> clothescolorVo::Fields() {
  static constexpr TableField<clothescolorVo> kFields[] = {
      {"ID", &clothescolorVo::id},
      {"name", &clothescolorVo::name},
      {"color", &clothescolorVo::color},
      {"Icon_name", &clothescolorVo::Icon_name},
      {"slotPic_name", &clothescolorVo::slotPic_name},
      {"color_num", &clothescolorVo::color_num},
      {"model_percent", &clothescolorVo::model_percent},
      {"rank", &clothescolorVo::rank},
      {"style", &clothescolorVo::style},
      {"clothesType", &clothescolorVo::clothesType},
      {"suitID", &clothescolorVo::suitID},
  };
  return kFields;
}
