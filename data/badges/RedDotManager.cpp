/*
 * Connects badge types to their conditions and to the widgets that show them. Awake fills the
 * conditions, widgets add and remove themselves, and NotifyAll pushes a new result to those listed
 * under one type. Widgets are held weakly, so the registry does not keep them alive.
 */
#include "data/badges/RedDotManager.h"

#include <algorithm>

#include "data/badges/RedDotItem.h"

namespace {
// Gives every condition class a maker of the same signature, so that all fit in one table.
template <class T>
std::unique_ptr<RedDotBase> Make() {
  return std::make_unique<T>();
}
}  // namespace

void RedDotManager::Awake() {
  MonoSingleton<RedDotManager>::Awake();
  Initilize();
}

void RedDotManager::Initilize() {
  using Factory = std::unique_ptr<RedDotBase> (*)();
  // The position sets the type, counted from 1 as 0 is None: RedDot_Task is seventh and becomes
  // type 7. A new condition must stand where its enum value does.
  static constexpr Factory kConditions[] = {
      Make<RedDot_FurnishUnLock>,        Make<RedDot_BlindBoxUnLock>,      Make<RedDot_SeedBLevelUnLock>,
      Make<RedDot_SeedALevelUnLock>,     Make<RedDot_AddressBookUnLock>,   Make<RedDot_DressUpChallengeUnLock>,
      Make<RedDot_Task>,                 Make<RedDot_Achievement>,         Make<RedDot_GardenPlanting>,
      Make<RedDot_ClotheHair>,           Make<RedDot_ClotheHat>,           Make<RedDot_ClotheDress>,
      Make<RedDot_ClotheCoat>,           Make<RedDot_ClotheTrousers>,      Make<RedDot_ClotheBag>,
      Make<RedDot_ClotheShoes>,          Make<RedDot_ClotheNecklace>,      Make<RedDot_ClotheEarrings>,
      Make<RedDot_FurnishPower>,         Make<RedDot_FurnishCreate>,       Make<RedDot_BlindBoxReceive>,
      Make<RedDot_DailyStore>,           Make<RedDot_AddressBookPlayerUnlock>, Make<RedDot_AddressBookCardMake>,
      Make<RedDot_AddressBookNPCTalk>,   Make<RedDot_LittleFairy>,
  };
  RedDotConditionDict.clear();
  int type = 1;
  for (Factory make : kConditions) RedDotConditionDict[static_cast<RedDotType>(type++)] = make();
}

void RedDotManager::RegisterRedDot(const std::vector<RedDotType>& types, RedDotItem* item) {
  for (RedDotType t : types) RegisterRedDot(t, item);
}

void RedDotManager::RegisterRedDot(RedDotType type, RedDotItem* item) { RedDotObjDict[type].push_back(item); }

void RedDotManager::UnRegisterRedDot(RedDotItem* item) {
  // Goes through every type's list, not the widget's current types, which InitRedDot may have
  // replaced since it registered. Entries of widgets already destroyed are dropped on the way.
  for (auto& [type, list] : RedDotObjDict)
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const bw::Weak<RedDotItem>& w) { return !w.Get() || w.Get() == item; }),
               list.end());
}

bool RedDotManager::Check(const std::vector<RedDotType>& types, const Objs& objs) const {
  // Stops at the first condition that holds; an empty list gives false.
  for (RedDotType t : types)
    if (Check(t, objs)) return true;
  return false;
}

bool RedDotManager::Check(RedDotType type, const Objs& objs) const {
  auto it = RedDotConditionDict.find(type);
  return it != RedDotConditionDict.end() && it->second && it->second->ShowRedDot(objs);
}

void RedDotManager::NotifyAll(RedDotType type, const Objs& objs) {
  // find rather than [], which would add an empty list for a type without widgets.
  auto it = RedDotObjDict.find(type);
  if (it == RedDotObjDict.end()) return;
  // A copy: a widget may be destroyed or register while it is refreshed.
  const std::vector<bw::Weak<RedDotItem>> items = it->second;
  // Each pointer is fetched at its turn, as an earlier refresh may have destroyed the widget. All
  // of its types are checked, so a dot stays on when another of them still holds.
  for (const auto& w : items)
    if (RedDotItem* item = w.Get()) item->SetData(Check(item->GetRedDotTypes(), objs), false);
}
