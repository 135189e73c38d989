/*
 * Turns the owned clothes of one part into items, lets the recycling list draw them, and dresses
 * the character on taps and colour messages. Awake builds on what ReadTemplateFields stored, so
 * the fields have to be read first. showEquip rebuilds the items; a tap then goes through
 * ChangeEquip, which asks WornPart and runs PutOn or TakeOff. Those change the item flags and
 * forward the piece to the dresser, and RefreshVisible redraws the cells from the flags. Cells
 * hold no state of their own that the list relies on.
 */
#include "dressing/EquipListBase.h"

#include <algorithm>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/badges/RedDotType.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/TableText.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/CharacterDresser.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/equipByChallengePrefab.h"
#include "engine/core/Log.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTemplate.h"

namespace {
std::vector<std::string> Split(const std::string& s) { return TableText::SplitKeepEmpty(s); }

// The default piece that goes back on when a piece of its part comes off.
const char* DefaultOf(Equipe part) {
  // Null for the other parts. ChangeEquip asks only from its hair, coat and trousers cases, so a
  // part added there needs an entry here too.
  switch (part) {
    case Equipe::hair: return "10001";
    case Equipe::coat: return "10002";
    case Equipe::trousers: return "10003";
    default: return nullptr;
  }
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

void EquipListBase::ReadTemplateFields(const bw::TemplateFields& fields) {
  cellTemplate_ = fields.GetTemplate("imgPrefab");
  // The object reference is tried only when the field gave no template; Awake makes the cell from
  // the template later, once it knows the recycling list.
  if (!cellTemplate_) imgPrefab = fields.GetObject("imgPrefab");
  if (bw::GameObject* go = fields.GetObject("spineChange")) spineChange = go->GetComponent<CharacterDresser>();
  Scrollbar = fields.GetComponentRef<bw::Scrollbar>("Scrollbar");
}

void EquipListBase::Awake() {
  // The recycling list sits next to the scroll view whose content this is.
  for (bw::GameObject* go = gameObject()->parent(); go && !recycle_; go = go->parent())
    recycle_ = go->GetComponent<bw::RecycleList>();
  if (recycle_) {
    // A cell template named by path: one hidden copy beside the scroll view
    // is the cell the recycling list copies.
    if (!imgPrefab && cellTemplate_)
      if ((imgPrefab = cellTemplate_->Instantiate(world(), recycle_->gameObject()))) imgPrefab->SetActive(false);
    if (imgPrefab && recycle_->itemTemplate() != imgPrefab) recycle_->SetItemTemplate(imgPrefab);
    // With no cell from the fields, the recycling list's own item template serves.
    if (!imgPrefab) imgPrefab = recycle_->itemTemplate();
    recycle_->SetItemRenderer([this](bw::GameObject* cell, int i) { RenderCell(cell, i); }, this);
  } else {
    bw::Log::Error("EquipListBase: no recycling list above ", gameObject()->name());
  }
  MessageCenter::Instance().RigisterListener(MessageName::COLOR_EQUIP, {this, &EquipListBase::OnColorEquip});
  listening_ = true;
}

void EquipListBase::OnDestroy() {
  // Removes the same object and method pair that Awake registered; the flag skips this when Awake
  // never ran.
  if (listening_) MessageCenter::Instance().RemoveListener(MessageName::COLOR_EQUIP, {this, &EquipListBase::OnColorEquip});
  listening_ = false;
}

std::shared_ptr<clothescolorVo> EquipListBase::ChosenColor(const ClothesVo& clothes) {
  // Only clothes whose color is 1 have their variant ids looked at.
  if (clothes.color != 1) return nullptr;
  for (const std::string& id : Split(clothes.colorclothesID)) {
    int v = 0;
    // An id that is not a number is passed over, and the search goes on with the next one.
    if (!TableText::ParseInt(id, &v)) continue;
    auto owned = PlayerDataUtil::isColorEquip(v);
    if (owned && owned->isEquip) return Utils::EquipColor(id);
  }
  return nullptr;
}

float EquipListBase::ScrollValue(int selectIndex, int allCount) {
  if (allCount <= 0) return 1;
  // Positions 1 to 3 count from zero, later ones do not. Of 10 items, position 1 gives 1 - 0/10 =
  // 1, position 3 gives 0.8, position 4 gives 0.6 and position 10 gives 0. Position 0 (no
  // highlight) gives 1.1, which the min below brings back to 1.
  const float v = 1.0f - static_cast<float>(selectIndex - (selectIndex < 4 ? 1 : 0)) / static_cast<float>(allCount);
  return std::min(1.0f, v);
}

std::vector<SlotVo> EquipListBase::WornLook() const {
  // The dresser's slots win over the saved ones, so the highlight follows the character on screen.
  // Without a dresser the saved slots are copied, null entries left out.
  if (spineChange) return spineChange->WornSlots();
  std::vector<SlotVo> out;
  if (auto slots = PlayerDataUtil::SlotLsit())
    for (const auto& s : *slots)
      if (s) out.push_back(*s);
  return out;
}

Equipe EquipListBase::WornPart(const std::string& id) const { return PlayerDataUtil::uninstallEquip(id); }

// Building ------------------------------------------------------------------------

void EquipListBase::showEquip(int partIndex) {
  part = partIndex;
  items.clear();
  if (auto owned = PlayerDataUtil::EquipList()) {
    // Sorts the returned list in place. Ids compare as text, so "10010" comes before "9", and null
    // entries go to the end.
    std::sort(owned->begin(), owned->end(), [](const auto& a, const auto& b) {
      if (!a || !b) return a && !b;
      return static_cast<const std::string&>(a->id) < static_cast<const std::string&>(b->id);
    });
    for (const auto& piece : *owned) {
      if (!piece || static_cast<int>(piece->type) != partIndex) continue;
      Item item;
      item.id = piece->id;
      item.type = piece->type;
      item.clothes = Utils::EquipData(item.id);
      // Pieces missing from the table are left out, so every item built here has a non-null
      // clothes record. The other methods dereference it without a check.
      if (!item.clothes) {
        bw::Log::Error("Wardrobe: owned clothes ", item.id, " are not in the clothes table");
        continue;
      }
      auto color = ChosenColor(*item.clothes);
      // Piece 10050 worn in variant 7 keeps id "10050" and gets _id "7"; without a chosen variant
      // both are equal. Other methods compare the two to tell whether a colour is shown.
      item._id = color ? std::to_string(color->id) : item.id;
      items.push_back(std::move(item));
    }
  }
  selectIndex = 0;
  allCount = static_cast<int>(items.size());
  // The piece worn in this part is highlighted.
  std::string worn;
  for (const SlotVo& s : WornLook())
    if (static_cast<int>(s.type) == partIndex) {
      worn = s.equipID;
      break;
    }
  for (size_t i = 0; i < items.size(); ++i) {
    // A worn slot may carry the clothes id or the id of one of its variants, so both are tried. An
    // empty worn id matches nothing.
    const bool on = !worn.empty() && (items[i].id == worn || Contains(Split(items[i].clothes->colorclothesID), worn));
    SetSelected(static_cast<int>(i), on);
    if (on) selectIndex = static_cast<int>(i) + 1;
  }
  // Comes after the items and their flags are complete, because the renderer reads them.
  if (recycle_) recycle_->SetItemCount(allCount);
  // Drops a scroll still pending from the previous part, so quick tab changes leave a single one.
  CancelInvoke("scroll");
  Invoke(ScrollDelay(), [this] { PlaceScrollbar(); }, "scroll");
}

void EquipListBase::PlaceScrollbar() {
  if (Scrollbar) Scrollbar->SetValue(ScrollValue(selectIndex, allCount));
}

void EquipListBase::SetSelected(int i, bool on) {
  // The index is not checked here; callers pass positions they have already checked or loop over.
  Item& item = items[static_cast<size_t>(i)];
  const bool was = item.selected;
  item.selected = on;
  // Turning the highlight on takes the piece off its part's "new" list.
  if (on && !was && IsSavedLook()) {
    const RedDotType badge = Utils::GetRedDotType(item.clothes->partID);
    auto list = Utils::GetClotheRedDotList(badge);
    if (list && std::find(list->begin(), list->end(), item.clothes->id) != list->end())
      Utils::RefreshClotheRedDot(badge, item.clothes->id, false);
  }
}

void EquipListBase::RefreshVisible() {
  if (recycle_) recycle_->RefreshCells();
}

void EquipListBase::RenderCell(bw::GameObject* cell, int i) {
  // Ignores an index outside the current items, which keeps the lookup below in range.
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  auto* c = cell->GetComponent<equipByChallengePrefab>();
  if (!c) return;
  const Item& item = items[static_cast<size_t>(i)];
  cell->SetName(item.id);  // a cell is found by the piece it shows
  c->index = i;
  c->id = item.id;
  c->type = item.type;
  c->isBg = item.isBg;
  if (item._id != item.id) {
    auto color = Utils::EquipColor(item._id);
    // If the colour table lacks the variant, the cell falls back to the plain icon and is not
    // marked as coloured, though it still gets the variant's id.
    c->ImgeInfo(color ? color->Icon_name : item.clothes->iconName, item._id, color != nullptr);
  } else {
    c->ImgeInfo(item.clothes->iconName, item.id, false);
  }
  // Both flags are needed: TakeOff clears isBg, and PutOn sets it again.
  c->ShowSelect(item.selected && item.isBg);
}

// Forwarders ----------------------------------------------------------------------

void EquipListBase::Equip(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                          const std::string& type, const std::string& id) {
  if (spineChange) spineChange->UpdateSelectSlot(slotName, picName, type, id);
  MessageCenter::Instance().SendMessage(MessageName::PLAY_PLAYER_SPINE_ANIMATION, id);
  // Any call counts, including the one by which ChangeEquip puts a default piece back on.
  if (CountsDailyTask()) PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::CHANGEEQUIP, true);
}

void EquipListBase::CloseEquip(const std::vector<std::string>& slotName, const std::string& type, const std::string& id) {
  if (spineChange) spineChange->CloseEquip(slotName, type);
  MessageCenter::Instance().SendMessage(MessageName::PLAY_PLAYER_SPINE_ANIMATION, id);
}

void EquipListBase::ShowDefault(const std::string& id) {
  if (spineChange) spineChange->ChangeDefault(id);
}

void EquipListBase::Showbag_shoes(const std::string& type) {
  if (spineChange) spineChange->ShowDefultEquip(type);
}

// Taps ------------------------------------------------------------------------------

void EquipListBase::HighlightBy(const std::string& shownId) {
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    // A piece with a chosen colour is matched through its variant ids, a plain one by its own id.
    // For shown id "7", a coloured piece whose variants include 7 lights up.
    const bool colored = ChosenColor(*item.clothes) != nullptr;
    const bool match = colored ? Contains(Split(item.clothes->colorclothesID), shownId) : item.id == shownId;
    SetSelected(static_cast<int>(i), match && item.isBg);
  }
}

void EquipListBase::PutOn(int i) {
  Item& item = items[static_cast<size_t>(i)];
  // Has to come before HighlightBy, which highlights only items with isBg set; after a TakeOff the
  // piece would otherwise stay dark.
  item.isBg = true;
  HighlightBy(item._id);
  std::vector<std::string> pics = Split(item.clothes->picName);
  // A colour replaces only the pictures. The slots, the part and the id passed on remain those of
  // the clothes record.
  if (item._id != item.id) {
    if (auto color = Utils::EquipColor(item._id)) pics = Split(color->slotPic_name);
  }
  Equip(Split(item.clothes->slotname), pics, item.clothes->partID, item.id);
}

void EquipListBase::TakeOff(int i) {
  Item& item = items[static_cast<size_t>(i)];
  item.isBg = false;
  CloseEquip(Split(item.clothes->slotname), item.clothes->partID, item.id);
  // Clears every item, not just this one, so no highlight is left in the part.
  for (size_t k = 0; k < items.size(); ++k) SetSelected(static_cast<int>(k), false);
}

void EquipListBase::ChangeEquip(int i) {
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  Item& item = items[static_cast<size_t>(i)];
  // Read before anything is taken off, since the part found here picks the rule below.
  const Equipe worn = WornPart(item.id);
  switch (worn) {
    case Equipe::NONE:
      PutOn(i);
      break;
    // What goes on instead is left to the dresser, which gets the name of the part.
    case Equipe::bag:
    case Equipe::shoes:
      TakeOff(i);
      Showbag_shoes(std::string(EquipeName(worn)));
      break;
    // A dress is followed by two defaults, the coat 10002 and the trousers 10003.
    case Equipe::dress:
      TakeOff(i);
      ShowDefault("10002");
      ShowDefault("10003");
      break;
    case Equipe::hair:
    case Equipe::coat:
    case Equipe::trousers: {
      TakeOff(i);
      // The default goes on through Equip rather than PutOn, so it is worn without being
      // highlighted. If the table lacks it, the part is only taken off.
      if (auto def = Utils::EquipData(DefaultOf(worn)))
        Equip(Split(def->slotname), Split(def->picName), def->partID, std::to_string(def->id));
      break;
    }
    // Other parts come off with nothing put in their place.
    default:
      SetSelected(i, false);
      TakeOff(i);
      break;
  }
  if (IsSavedLook() && PlayerDataUtil::Guid() == 1015 &&
      Core::Managers::UIMgr::g_Ins().IsExitsAlert("AlertLoginGuid"))
    if (const auto& click = DressingHooks::Current().guideClick) click();
  RefreshVisible();
}

void EquipListBase::OnColorEquip(const Message& message) {
  const auto* body = message.BodyAs<ColorEquipBody>();
  if (!body || !body->clVo) return;
  const ClothesVo& clothes = *body->clVo;
  const std::string id = std::to_string(clothes.id);
  // Done before the search below, so the piece is dressed even when the list shows another part
  // and holds no item for it.
  if (IsSavedLook()) {
    const std::vector<std::string> pics = body->color ? Split(body->color->slotPic_name) : Split(clothes.picName);
    Equip(Split(clothes.slotname), pics, clothes.partID, id);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    if (item.id != id) {
      SetSelected(static_cast<int>(i), false);
      continue;
    }
    // Set before PutOn, which chooses the pictures by _id. Without a colour it returns to the
    // clothes id and the plain pictures.
    item._id = body->color ? std::to_string(body->color->id) : item.id;
    if (IsSavedLook()) {
      PutOn(static_cast<int>(i));
    } else {
      // Only the flag changes here; the character is not dressed by this list.
      SetSelected(static_cast<int>(i), true);
    }
  }
  RefreshVisible();
}
