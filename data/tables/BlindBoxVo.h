#pragma once
// Content table "Confs/blindbox", keyed by member name; the blind box uses the record "1".
#include <span>
#include <string>

#include "data/tables/TableField.h"

class BlindBoxVo {
 public:
  int id = 0;  // "id": box id
  std::string name;  // "name": display name
  std::string PicRes;  // "PicRes": box picture under "Texture/PoupUI/BlindBoxUI/"
  std::string type;  // "type": comma list of quality letters; the first entry is the quality of the prize drawn
  std::string rate;  // "rate": comma list of integers; the prize does not depend on it (its quality is always the first entry of type)

  static TableFields<BlindBoxVo> Fields();
};

inline TableFields<BlindBoxVo> BlindBoxVo::Fields() {
  static constexpr TableField<BlindBoxVo> kFields[] = {
      {"id", &BlindBoxVo::id},
      {"name", &BlindBoxVo::name},
      {"PicRes", &BlindBoxVo::PicRes},
      {"type", &BlindBoxVo::type},
      {"rate", &BlindBoxVo::rate},
  };
  return kFields;
}
