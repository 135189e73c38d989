#pragma once
// One owned seed stack: seed id, count, icon sprite name and quality letter
// ("C", "B", "A", "S", "SP" or "L").
#include <string>

struct UserSeedVo {
  std::string id;
  int seedCount = 0;
  std::string iconName;
  std::string rank;
};
