#pragma once
// One flower-pot level.
// Content table "Confs/flowerpot", keyed by level.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class FlowerPotVo {
 public:
  int level = 0;  // "level": pot level
  int name = 0;  // "name": not used
  std::string Upmaterial;  // "Upmaterial": comma list of item ids needed for the upgrade; "" none
  std::string unmaterialNum;  // "unmaterialNum": comma list of the counts of those items
  int Upcoin = 0;  // "Upcoin": coins for the upgrade
  std::string type;  // "type": comma list of the drops rolled per summon: "0" none, "1" common, "2" rare
  std::string comMaterial;  // "comMaterial": comma list of item ids; a common drop gives one of them, drawn uniformly
  std::string keshuMaterial;  // "keshuMaterial": not used
  int comrateAdd = 0;  // "comrateAdd": percentage points added to SeedMaterialVo.rateCommon
  int keshurateAdd = 0;  // "keshurateAdd": percentage points added to SeedMaterialVo.rateKeshu

  static TableFields<FlowerPotVo> Fields();
};

inline TableFields<FlowerPotVo> FlowerPotVo::Fields() {
  static constexpr TableField<FlowerPotVo> kFields[] = {
      {"level", &FlowerPotVo::level},
      {"name", &FlowerPotVo::name},
      {"Upmaterial", &FlowerPotVo::Upmaterial},
      {"unmaterialNum", &FlowerPotVo::unmaterialNum},
      {"Upcoin", &FlowerPotVo::Upcoin},
      {"type", &FlowerPotVo::type},
      {"comMaterial", &FlowerPotVo::comMaterial},
      {"keshuMaterial", &FlowerPotVo::keshuMaterial},
      {"comrateAdd", &FlowerPotVo::comrateAdd},
      {"keshurateAdd", &FlowerPotVo::keshurateAdd},
  };
  return kFields;
}
