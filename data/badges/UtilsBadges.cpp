// The badge helpers of Utils, defined beside the badges.
#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"

RedDotType Utils::GetRedDotType(const std::string& key) {
  static constexpr const char* kParts[] = {"hair", "hat", "dress", "coat", "trousers",
                                           "bag", "shoes", "necklace", "earing"};
  for (int i = 0; i < 9; ++i)
    if (key == kParts[i]) return static_cast<RedDotType>(static_cast<int>(RedDotType::Clothe_Hair) + i);
  return RedDotType::Clothe_Hair;
}

std::shared_ptr<std::vector<int>> Utils::GetClotheRedDotList(RedDotType type) {
  const int t = static_cast<int>(type);
  if (t < static_cast<int>(RedDotType::Clothe_Hair) || t > static_cast<int>(RedDotType::Clothe_Earrings))
    return std::make_shared<std::vector<int>>();
  return RedDotDate::Instance().ClotheIdList(type);
}

void Utils::RefreshClotheRedDot(RedDotType type, int clotheId, bool isAdd) {
  RedDotDate::Instance().SetClotheIdOf(type, clotheId, isAdd);
  // Only a live manager has badges to tell (the save tools run without one).
  if (RedDotManager::Exists()) RedDotManager::Instance()->NotifyAll(type);
}
