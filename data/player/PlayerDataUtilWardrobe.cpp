// Wardrobe and makeup state of the player-state store: owned clothes and
// their indexes, the worn slots, colour variants, makeup and the summon
// guarantee counters.
#include <algorithm>

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/PlayerDataUtilInternal.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "engine/core/Log.h"

namespace {

using EquipList = PlayerDataUtil::EquipListT;

// Appends the piece unless the list holds one of the same part or id.
void AddFirstOfPart(EquipList& list, const Ref<UserEquipVo>& piece) {
  // The list arrives by reference, so one made here lands directly in the caller's dictionary
  // slot. After a first hat, a second hat is not added to the same list even if its id differs.
  if (!list) {
    list = NewList<Ref<UserEquipVo>>();
  } else {
    for (const auto& e : *list)
      if (e && (e->type == piece->type || e->id == piece->id)) return;
  }
  list->push_back(piece);
}

}  // namespace

// Grants a piece of clothing. The table lookup comes before any change, so an unknown id leaves
// the state untouched. One shared record then goes into the owned list and the three indexes,
// which must be updated together here because nothing in these methods rebuilds them later.
void PlayerDataUtil::UpdateEquip(Equipe type, const std::string& iconName, const std::string& id) {
  auto clothes = Utils::EquipData(id);
  if (!clothes) {
    bw::Log::Error("UpdateEquip: no clothes ", id, " in the clothes table; nothing is granted.");
    return;
  }
  auto piece = std::make_shared<UserEquipVo>();
  piece->type = type;
  piece->iconName = iconName;
  piece->id = id;
  // Within the class, EquipList names the accessor and hides the alias declared above, which is
  // why the list type is written EquipListT in the methods.
  if (!EquipList()) EquipList(NewList<Ref<UserEquipVo>>());
  EquipList()->push_back(piece);
  Utils::RefreshClotheRedDot(Utils::GetRedDotType(clothes->partID), clothes->id, true);
  UpdateTypeByEquip(piece);
  UpdateSuitByEquip(piece);
  UpdateStyleByEquip(piece);
  SaveJSON();
}

void PlayerDataUtil::UpdateTypeByEquip(const Ref<UserEquipVo>& piece) {
  auto clothes = piece ? Utils::EquipData(piece->id) : nullptr;
  if (!clothes) return;
  if (!TypeByEquip()) TypeByEquip(NewDic<ClotheQuality, EquipListT>());
  // Each rank holds the first piece of each part, so this index shows which parts are covered, not
  // everything owned at that rank.
  AddFirstOfPart(TypeByEquip()->GetOrAdd(clothes->rank), piece);
}

// Unlike the rank and style indexes, this one refuses only an equal id, so two pieces of the same
// part can both count toward their suit.
void PlayerDataUtil::UpdateSuitByEquip(const Ref<UserEquipVo>& piece) {
  auto clothes = piece ? Utils::EquipData(piece->id) : nullptr;
  if (!clothes) return;
  if (!SuitByEquip()) SuitByEquip(NewDic<int, EquipListT>());
  EquipListT& list = SuitByEquip()->GetOrAdd(clothes->suitID);
  if (!list) list = NewList<Ref<UserEquipVo>>();
  for (const auto& e : *list)
    if (e && e->id == piece->id) return;
  list->push_back(piece);
}

void PlayerDataUtil::UpdateStyleByEquip(const Ref<UserEquipVo>& piece) {
  auto clothes = piece ? Utils::EquipData(piece->id) : nullptr;
  if (!clothes) return;
  if (!StyleByEquip()) StyleByEquip(NewDic<std::string, EquipListT>());
  // A piece with two style tags is offered to two lists, and each decides separately: it can be
  // added under one tag and left out under the other because that part is already filled.
  for (const std::string& tag : Utils::StringToArray(clothes->style))
    AddFirstOfPart(StyleByEquip()->GetOrAdd(tag), piece);
}

// Worn slots ------------------------------------------------------------------

void PlayerDataUtil::UpdateSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                                const std::string& id) {
  auto slots = SlotLsit();
  if (!slots) slots = NewList<Ref<SlotVo>>();
  // SelectSlot reads the stored list, not the local one. When the list was made just above it
  // finds nothing, so a new slot is made.
  Ref<SlotVo> slot = SelectSlot(slotName);
  if (!slot) {
    slot = std::make_shared<SlotVo>();
    slots->push_back(slot);
  }
  slot->slotName = slotName;
  slot->imgName = imgName;
  slot->type = static_cast<Equipe>(Utils::Get_Type(type));
  slot->equipID = id;
  // Stores the list back, without which a list made in this call would be lost. For a list already
  // stored, the slot was changed in place.
  SlotLsit(slots);
}

Ref<SlotVo> PlayerDataUtil::SelectSlot(const std::string& slotName) {
  if (auto slots = SlotLsit())
    for (const auto& s : *slots)
      if (s && s->slotName == slotName) return s;
  return nullptr;
}

void PlayerDataUtil::RemoveSlot(const std::string& slotName) {
  auto slots = SlotLsit();
  if (!slots) return;
  // Removes all slots of this name in one pass; null entries do not match and stay.
  slots->erase(std::remove_if(slots->begin(), slots->end(), [&](const Ref<SlotVo>& s) { return s && s->slotName == slotName; }),
               slots->end());
}

// Only answers which part the id is worn on, NONE when it is not worn. The slot itself stays;
// RemoveSlot is the method that takes it away, by slot name.
Equipe PlayerDataUtil::uninstallEquip(const std::string& id) {
  if (auto slots = SlotLsit())
    for (const auto& s : *slots)
      if (s && s->equipID == id) return s->type;
  return Equipe::NONE;
}

bool PlayerDataUtil::isEquip(const std::string& id) {
  if (auto slots = SlotLsit())
    for (const auto& s : *slots)
      if (s && s->equipID == id) return true;
  return false;
}

// Colour variants -------------------------------------------------------------

Ref<UserColorVo> PlayerDataUtil::isColorEquip(int id) {
  if (auto colours = userColorList())
    for (const auto& c : *colours)
      if (c && c->id == id) return c;
  return nullptr;
}

// Sets the worn flag of a colour, adding the colour first when it is not owned; the message goes
// out only for a new one. The others in colorList are then switched off, even when bl is false.
void PlayerDataUtil::AddEquipColor(int id, const std::vector<std::string>& colorList, bool bl) {
  if (Ref<UserColorVo> owned = isColorEquip(id)) {
    owned->isEquip = bl;
  } else {
    auto colours = userColorList();
    // The chained assignment puts the new list into the saved state and into the local at once, so
    // the push below reaches both.
    if (!colours) F().userClothesColor = colours = NewList<Ref<UserColorVo>>();
    auto c = std::make_shared<UserColorVo>();
    c->id = id;
    c->isEquip = bl;
    colours->push_back(c);
    player_ops::Send(MessageName::Add_COLOR_EQUIP, id);
  }
  ChangeEquip(id, colorList);
}

void PlayerDataUtil::ChangeEquip(int id, const std::vector<std::string>& colorList) {
  for (const std::string& text : colorList) {
    const int other = std::atoi(text.c_str());
    // Keeps the flag that AddEquipColor has just set. For id 12 and a list of 11, 12 and 13,
    // colours 11 and 13 are switched off if owned and 12 is left alone.
    if (other == id) continue;
    if (Ref<UserColorVo> c = isColorEquip(other)) c->isEquip = false;
  }
}

// Makeup ------------------------------------------------------------------------

Ref<UsermakeUp> PlayerDataUtil::GetMakeUp(const std::string& type) {
  auto made = UserMakeUp();
  // The text is used as the whole key, while UnlockMakeUp stores under the type followed by the
  // id: type lip with id 3 is found under lip3.
  return made ? made->Get(type) : nullptr;
}

void PlayerDataUtil::UnlockMakeUp(const std::string& type, int id) {
  auto made = UserMakeUp();
  if (!made) made = NewDic<std::string, Ref<UsermakeUp>>();
  auto item = std::make_shared<UsermakeUp>();
  item->type = type;
  item->id = id;
  // Add refuses a key that exists, so a repeated unlock keeps the first item and leaves with a
  // warning before the setter is called.
  if (!made->Add(type + std::to_string(id), item)) {
    bw::Log::Warn("UnlockMakeUp: ", type, id, " is unlocked already.");
    return;
  }
  UserMakeUp(made);
}

// Summon guarantee --------------------------------------------------------------

void PlayerDataUtil::UpdateClotheGuaranteed(int suitId) {
  player_ops::AddToCount(F().ClotheGuaranteedDic, suitId, 1);
  SaveJSON();
}

// Takes one guarantee's worth off the suit's counter instead of clearing it, so a surplus carries
// over: a count of 12 with BaodiNum 10 leaves 2, while 7 would give -3 and is held at 0. A suit
// without a counter gets one at 0.
void PlayerDataUtil::ClearnClotheGuaranteed(const SuitVo& suit) {
  auto counters = ClotheGuaranteedDic();
  if (!counters) return;
  if (int* count = counters->Find(suit.ID)) {
    *count = std::max(0, *count - suit.BaodiNum);
  } else {
    counters->Add(suit.ID, 0);
  }
  SaveJSON();
}

void PlayerDataUtil::ClearnClotheGuaranteed(const ClothesVo& clothes) {
  // The counters are kept by suit, so the piece is first traced to its suit. If the table has
  // none, the error is logged and no counter changes.
  auto suit = JsonDic::dicSuit.Get(clothes.suitID);
  if (!suit) {
    bw::Log::Error("ClearnClotheGuaranteed: clothes ", clothes.id, " names no suit ", clothes.suitID, ".");
    return;
  }
  ClearnClotheGuaranteed(*suit);
}
