/*
 * Decides when a badge widget's dot is visible. The types come from the template or from
 * InitRedDot; the widget then registers with RedDotManager and shows a first, forced result. Later
 * results arrive from NotifyAll through SetData, which lets the feature gate and the new-clothes
 * list overrule them.
 */
#include "data/badges/RedDotItem.h"

#include <algorithm>
#include <cstdlib>

#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "engine/ui/UiTemplate.h"

namespace {

bool IsClotheType(RedDotType t) {
  return static_cast<int>(t) >= static_cast<int>(RedDotType::Clothe_Hair) &&
         static_cast<int>(t) <= static_cast<int>(RedDotType::Clothe_Earrings);
}

// "Task" or "7".
bool ParseType(const std::string& text, RedDotType& out) {
  // The index is the enum value, so the names must stay in the order of RedDotType: "Task" stands
  // at 7.
  static constexpr const char* kNames[] = {
      "None", "Furnish_UnLock", "BlindBox_UnLock", "SeedBLevel_UnLock", "SeedALevel_UnLock", "AddressBook_UnLock",
      "DressUpChallenge_UnLock", "Task", "Achievement", "GardenPlanting", "Clothe_Hair", "Clothe_Hat",
      "Clothe_Dress", "Clothe_Coat", "Clothe_Trousers", "Clothe_Bag", "Clothe_Shoes", "Clothe_Necklace",
      "Clothe_Earrings", "Furnish_Power", "Furnish_Create", "BlindBox_Receive", "Daily_Store",
      "AddressBook_PlayerUnlock", "AddressBook_Card_Make", "AddressBook_NPC_Talk", "LittleFairy_Red"};
  for (int i = 0; i < 27; ++i)
    if (text == kNames[i]) return out = static_cast<RedDotType>(i), true;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // The empty text needs its own test, since strtol reads it as 0 with nothing left over; "7x"
  // fails on the leftover x.
  if (text.empty() || *end || v < 0 || v > 26) return false;
  out = static_cast<RedDotType>(v);
  return true;
}

}  // namespace

void RedDotItem::Register() { bw::ComponentRegistry::Register<RedDotItem>("RedDotItem"); }

void RedDotItem::ReadTemplateFields(const bw::TemplateFields& fields) {
  Go_RedDot = fields.GetObject("Go_RedDot");
  redDotTypes.clear();
  for (const std::string& name : fields.GetStringList("redDotTypes")) {
    RedDotType t;
    if (ParseType(name, t)) {
      redDotTypes.push_back(t);
    } else {
      fields.Warn("no badge type " + name);
    }
  }
  unlockType = static_cast<UnlockType>(fields.GetInt("UnlockType", 0));
  clotheId = fields.GetInt("clotheId", 0);
}

// registered_ is not copied: the clone is in no list of the manager yet and has to register
// itself.
std::unique_ptr<bw::Component> RedDotItem::Clone() const {
  auto c = std::make_unique<RedDotItem>();
  c->Go_RedDot = Go_RedDot;
  c->redDotTypes = redDotTypes;
  c->unlockType = unlockType;
  c->clotheId = clotheId;
  c->bCachedRedDot = bCachedRedDot;
  return c;
}

// Clone copied the pointer to the source's dot; the map turns it into the clone's own.
void RedDotItem::RemapAfterClone(const bw::CloneMap& map) { Go_RedDot = map.Get(Go_RedDot); }

void RedDotItem::Start() {
  // Registering with no types would still set registered_, and the later InitRedDot would then be
  // skipped by RegisterOnce.
  if (redDotTypes.empty()) return;  // waits for InitRedDot
  RegisterOnce();
  RedDotManager* m = RedDotManager::Instance();
  // Forced, because a first result of false equals the initial cache and would leave a dot that
  // the template has switched on.
  SetData(m && m->Check(redDotTypes), true);
}

void RedDotItem::OnDestroy() {
  if (registered_ && RedDotManager::Exists()) RedDotManager::Instance()->UnRegisterRedDot(this);
}

void RedDotItem::RegisterOnce() {
  // Start and InitRedDot both come here; a second entry would refresh the widget twice per notice.
  if (registered_) return;
  if (RedDotManager* m = RedDotManager::Instance()) {
    m->RegisterRedDot(redDotTypes, this);
    registered_ = true;
  }
}

void RedDotItem::InitRedDot(const std::vector<RedDotType>& types) {
  redDotTypes = types;
  RegisterOnce();
  RedDotManager* m = RedDotManager::Instance();
  SetData(m && m->Check(redDotTypes), true);
}

void RedDotItem::InitRedDotClothe(const std::vector<RedDotType>& types, int id) {
  clotheId = id;
  InitRedDot(types);
}

void RedDotItem::Click() {
  // This also notifies the other widgets of the type, such as the part's tab. The dot is then
  // forced off even if a repeat of the id is still listed.
  if (!redDotTypes.empty()) Utils::RefreshClotheRedDot(redDotTypes.front(), clotheId, false);
  SetData(false, true);
}

void RedDotItem::Show(bool on) {
  if (Go_RedDot) Go_RedDot->SetActive(on);
}

void RedDotItem::SetData(bool bRedDot, bool bForceRefresh) {
  if (unlockType != UnlockType::NULL_ && GateClosed(unlockType)) {
    Show(false);
    return;
  }
  // A cell's condition is true while its part has any new piece, so the cell must also find its
  // own id in the list.
  if (clotheId != 0 && std::any_of(redDotTypes.begin(), redDotTypes.end(), IsClotheType)) {
    auto list = RedDotDate::Instance().ClotheIdList(redDotTypes.front());
    if (!list || std::find(list->begin(), list->end(), clotheId) == list->end()) {
      Show(false);
      bCachedRedDot = false;
      return;
    }
  }
  // The dot object is touched only on a change, unless the caller forces it.
  if (!bForceRefresh && bRedDot == bCachedRedDot) return;
  Show(bRedDot);
  bCachedRedDot = bRedDot;
}
