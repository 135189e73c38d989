#pragma once
// One garden plot.
// Content table "Confs/land", keyed by member name = plot id; the garden lays its plots out in table order.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class LandVo {
 public:
  int id = 0;  // "id": plot id
  int unlockLevel = 0;  // "unlockLevel": player level at which the plot opens
  int videonum = 0;  // "videonum": copied onto the plot; no rule reads it

  static TableFields<LandVo> Fields();
};

inline TableFields<LandVo> LandVo::Fields() {
  static constexpr TableField<LandVo> kFields[] = {
      {"id", &LandVo::id},
      {"unlockLevel", &LandVo::unlockLevel},
      {"videonum", &LandVo::videonum},
  };
  return kFields;
}
