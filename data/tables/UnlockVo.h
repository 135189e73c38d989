#pragma once
// One feature gate; many features look up their gate by a fixed id.
// Content table "Confs/unlock", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class UnlockVo {
 public:
  int id = 0;  // "id": gate id
  std::string name;  // "name": feature name
  int type = 0;  // "type": 1 opens at a player level; 2 at a popularity level
  int level = 0;  // "level": the level at which the feature opens
  std::string picRes;  // "picRes": feature icon

  static TableFields<UnlockVo> Fields();
};

inline TableFields<UnlockVo> UnlockVo::Fields() {
  static constexpr TableField<UnlockVo> kFields[] = {
      {"id", &UnlockVo::id},
      {"name", &UnlockVo::name},
      {"type", &UnlockVo::type},
      {"level", &UnlockVo::level},
      {"picRes", &UnlockVo::picRes},
  };
  return kFields;
}
