#pragma once
// The member names are the part names (Equipe names) in the order of the wardrobe's part tabs; each name is also the tab's icon sprite in the atlas "Texture/MainSceneUI/MainSceneUI" and selects the tab's clothes badge. The two fields are not used.
// Content table "Confs/part", keyed by member name.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class PartsVo {
 public:
  std::string id;  // "id": not used
  std::string name;  // "name": not used

  static TableFields<PartsVo> Fields();
};

inline TableFields<PartsVo> PartsVo::Fields() {
  static constexpr TableField<PartsVo> kFields[] = {
      {"id", &PartsVo::id},
      {"name", &PartsVo::name},
  };
  return kFields;
}
