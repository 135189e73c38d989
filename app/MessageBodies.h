#pragma once
// The small body records of the bus. Listeners read them by member, so the
// member names are fixed.
#include <string>

#include "app/AdKeys.h"
#include "dressing/ItemType.h"

class SeedVo;
class UserSeedVo;
class ClothesVo;
class clothescolorVo;

struct ScreenPoint {
  float x = 0, y = 0;
};

struct SeedDragBody {
  UserSeedVo* data = nullptr;
  ScreenPoint pos;
};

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

struct VideoRewardBody {
  AdKeys key = AdKeys::Null;
  std::string Index;
};

struct ColorEquipBody {
  ClothesVo* clVo = nullptr;
  clothescolorVo* color = nullptr;
};

// `id` is an integer for "EquipMakeUp" and a text for "PhotoVideoUnlock";
// both are kept, the sender fills the one its message uses.
struct TypeIdBody {
  std::string type;
  int id = 0;
  std::string idText;
};

struct SeedOpenTimeBody {
  std::string id;
  int time = 0;
  int surplusTime = 0;
};

struct MakeUpSelectBody {
  int id = 0;
  ItemType type = ItemType::NONE;
};
