#pragma once
// The garden's message bodies. Listeners read them by member, so the member
// names are fixed.
#include <string>

class UserSeedVo;

struct ScreenPoint {
  float x = 0, y = 0;
};

struct SeedDragBody {
  UserSeedVo* data = nullptr;
  ScreenPoint pos;
};

struct SeedOpenTimeBody {
  std::string id;
  int time = 0;
  int surplusTime = 0;
};
