#pragma once
// The wardrobe's and makeup's message bodies. Listeners read them by member,
// so the member names are fixed.
#include <string>

#include "dressing/ItemType.h"

class ClothesVo;
class clothescolorVo;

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

struct MakeUpSelectBody {
  int id = 0;
  ItemType type = ItemType::NONE;
};
