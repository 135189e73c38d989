#pragma once
// The shops' message bodies. Listeners read them by member, so the member
// names are fixed.
#include <string>

class SeedVo;

struct DailySeedInfoBody {
  SeedVo* seedVo = nullptr;
  std::string key = "dailySeed";
  int id = 0;
};

struct ShopSeedInfoBody {
  SeedVo* seedVo = nullptr;
  std::string key = "SeedShop";
};

struct DailyStoreSelectBody {
  SeedVo* seedVo = nullptr;
  int id = 0;
};
