#pragma once
// One tag of the feed; the daily offer of the feed draws one by id.
// Content table "Confs/followtag", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class FollowTagVo {
 public:
  int id = 0;  // "id": tag id
  std::string name;  // "name": tag text

  static TableFields<FollowTagVo> Fields();
};

inline TableFields<FollowTagVo> FollowTagVo::Fields() {
  static constexpr TableField<FollowTagVo> kFields[] = {
      {"id", &FollowTagVo::id},
      {"name", &FollowTagVo::name},
  };
  return kFields;
}
