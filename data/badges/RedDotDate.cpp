/*
 * Keeps each part's new-clothes list and its flag in step: changes by part or by badge type all
 * end in SetClotheId, which edits the list and then recomputes the flag.
 */
#include "data/badges/RedDotDate.h"

#include <algorithm>

#include "engine/core/Singletons.h"

RedDotDate& RedDotDate::Instance() { return bw::PureSingleton<RedDotDate>::Instance(); }

void RedDotDate::SetClotheId(int part, int id, bool isAdd) {
  Clothes& c = clothes_[part];
  if (!c.ids) c.ids = std::make_shared<std::vector<int>>();
  if (isAdd) {
    c.ids->push_back(id);
  } else if (auto it = std::find(c.ids->begin(), c.ids->end(), id); it != c.ids->end()) {
    c.ids->erase(it);
  }
  SetClotheDot(part);
}

void RedDotDate::SetClotheDot(int part) {
  Clothes& c = clothes_[part];
  c.on = c.ids && !c.ids->empty();
}

RedDotDate::IdList RedDotDate::ClotheIdList(RedDotType type) const {
  // Part has to follow the order of RedDotType: Clothe_Hair gives 0, Clothe_Hat 1, and Task (7 -
  // 10 = -3) falls outside.
  const int part = static_cast<int>(type) - static_cast<int>(RedDotType::Clothe_Hair);
  return part >= 0 && part < kParts ? clothes_[part].ids : nullptr;
}

void RedDotDate::SetClotheIdOf(RedDotType type, int id, bool isAdd) {
  const int part = static_cast<int>(type) - static_cast<int>(RedDotType::Clothe_Hair);
  if (part >= 0 && part < kParts) SetClotheId(part, id, isAdd);
}
