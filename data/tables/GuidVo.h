#pragma once
// One text of the tutorial overlay.
// Content table "Confs/guid", keyed by guid_id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class GuidVo {
 public:
  int guid_id = 0;  // "guid_id": guide step id
  std::string des;  // "des": text shown at that step

  static TableFields<GuidVo> Fields();
};

inline TableFields<GuidVo> GuidVo::Fields() {
  static constexpr TableField<GuidVo> kFields[] = {
      {"guid_id", &GuidVo::guid_id},
      {"des", &GuidVo::des},
  };
  return kFields;
}
