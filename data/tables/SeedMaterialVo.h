#pragma once
// The building materials that summoning from a mature flower of that seed can give.
// Content table "Confs/seedMaterial", keyed by id = seed id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class SeedMaterialVo {
 public:
  int id = 0;  // "id": seed id
  int name = 0;  // "name": not used
  int keshu = 0;  // "keshu": not used
  std::string keshuPIC;  // "keshuPIC": icon of the flower's family shown at the flower pots
  int keshuItem = 0;  // "keshuItem": item id of the rare drop
  std::string typeMaterial;  // "typeMaterial": not used
  int rateCommon = 0;  // "rateCommon": chance in percent of the common drop
  int commonNum = 0;  // "commonNum": count of the common drop
  int rateKeshu = 0;  // "rateKeshu": chance in percent of the rare drop
  int keshuNum = 0;  // "keshuNum": count of the rare drop

  static TableFields<SeedMaterialVo> Fields();
};

inline TableFields<SeedMaterialVo> SeedMaterialVo::Fields() {
  static constexpr TableField<SeedMaterialVo> kFields[] = {
      {"id", &SeedMaterialVo::id},
      {"name", &SeedMaterialVo::name},
      {"keshu", &SeedMaterialVo::keshu},
      {"keshuPIC", &SeedMaterialVo::keshuPIC},
      {"keshuItem", &SeedMaterialVo::keshuItem},
      {"typeMaterial", &SeedMaterialVo::typeMaterial},
      {"rateCommon", &SeedMaterialVo::rateCommon},
      {"commonNum", &SeedMaterialVo::commonNum},
      {"rateKeshu", &SeedMaterialVo::rateKeshu},
      {"keshuNum", &SeedMaterialVo::keshuNum},
  };
  return kFields;
}
