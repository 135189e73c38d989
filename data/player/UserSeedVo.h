#pragma once
// One owned seed stack: seed id, count, icon sprite name and quality letter
// ("C", "B", "A", "S", "SP" or "L").
#include <string>

#include "data/player/SaveTypes.h"

struct UserSeedVo {
  SavedText id;
  int seedCount = 0;
  SavedText iconName;
  SavedText rank;
};
