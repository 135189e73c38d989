#pragma once
// The garden's message bodies. Listeners read them by member, so the member
// names are fixed.
#include <memory>
#include <string>

#include "data/player/UserSeedVo.h"

struct ScreenPoint {
  float x = 0, y = 0;
};

// "CreaterSeed": the stack dragged out of the seed bag and where the finger
// is; "MoveSeed" carries the ScreenPoint alone.
struct SeedDragBody {
  std::shared_ptr<UserSeedVo> data;
  ScreenPoint pos;
};

struct SeedOpenTimeBody {
  std::string id;
  int time = 0;
  int surplusTime = 0;
};
