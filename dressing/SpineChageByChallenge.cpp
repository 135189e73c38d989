/*
 * Keeps the challenge look as a list of slots and mirrors the pieces in three indexes, by quality,
 * suit and style. The RecordSlot and DropSlot hooks lead to UpdateChallengeSlot and RemoveSlot,
 * which change the list and the indexes together. The index methods find their buckets through the
 * piece's clothes record, so adding and removing depend on the same table data.
 */
#include "dressing/SpineChageByChallenge.h"

#include <algorithm>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "data/tables/ClothesVo.h"
#include "dressing/CharacterRig.h"
#include "dressing/SpineAnim.h"

namespace {
using Records = SpineChageByChallenge::Records;

// One bucket: a new one holds the record; otherwise the first record of the
// same id keeps its place, the first of the same part takes the new values
// in place, and else the record joins at the end.
void Place(Records& bucket, const Ref<UserEquipVo>& rec) {
  if (!bucket) {
    bucket = NewList<Ref<UserEquipVo>>();
    bucket->push_back(rec);
    return;
  }
  for (auto& r : *bucket) {
    if (!r) continue;
    // A piece that covers two slots arrives twice with the same id; the second record is left out,
    // so the piece counts once in the bucket.
    if (r->id == rec->id) return;
    if (r->type == rec->type) {
      // The record already in the bucket takes over the values and keeps its position; rec itself
      // is not added here.
      r->id = rec->id;
      r->type = rec->type;
      r->iconName = rec->iconName;
      return;
    }
  }
  bucket->push_back(rec);
}

// Erases the first record with that id. A missing bucket or id changes nothing, so a second
// removal of the same piece has no effect.
void Take(Records* bucket, const std::string& id) {
  if (!bucket || !*bucket) return;
  auto& list = **bucket;
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<UserEquipVo>& r) { return r && r->id == id; });
  if (it != list.end()) list.erase(it);
}

std::vector<int> StylesOf(const ClothesVo& c) { return Utils::StringToIntArray(c.style); }
}  // namespace

void SpineChageByChallenge::Init() {
  // Each Init makes new, empty containers, so nothing of an earlier look carries over; a copied
  // reference to an old container goes on pointing at the old one.
  challengeSlotVos = NewList<Ref<SlotVo>>();
  dicTypeEquip = NewDic<EnemuType::ClotheQuality, Records>();
  dicSuitEquip = NewDic<int, Records>();
  dicStyleEquip = NewDic<int, Records>();
  if (target) target->updateSpineAnim(0, SpineAnimName(SpineAnim::daiji), true);
  LoadSkeletonData();
  SpineInfo();
  ChangeSpineSlot();
}

// The slots are copied by value, so changing the result does not touch the live look; before Init
// the result is empty.
std::vector<SlotVo> SpineChageByChallenge::WornSlots() const {
  std::vector<SlotVo> out;
  if (challengeSlotVos)
    for (const auto& s : *challengeSlotVos)
      if (s) out.push_back(*s);
  return out;
}

void SpineChageByChallenge::SendDressUp() { MessageCenter::Instance().SendMessage(MessageName::CHALLENGE_DRESS_UP); }

void SpineChageByChallenge::UpdateSelectSlot(const std::vector<std::string>& S, const std::vector<std::string>& P,
                                             const std::string& type, const std::string& id) {
  // The base call comes first, so the message goes out after its changes to the look, not before
  // them.
  CharacterDresser::UpdateSelectSlot(S, P, type, id);
  SendDressUp();
}

void SpineChageByChallenge::ShowDefultEquip(const std::string& type) {
  CharacterDresser::ShowDefultEquip(type);
  SendDressUp();
}

void SpineChageByChallenge::CloseEquip(const std::vector<std::string>& S, const std::string& type) {
  CharacterDresser::CloseEquip(S, type);
  SendDressUp();
}

void SpineChageByChallenge::UpdateChallengeSlot(const std::string& slotName, const std::string& imgName,
                                                const std::string& type, const std::string& id) {
  if (!challengeSlotVos) challengeSlotVos = NewList<Ref<SlotVo>>();
  Ref<SlotVo> entry;
  for (const auto& s : *challengeSlotVos)
    if (s && s->slotName == slotName) {
      entry = s;
      break;
    }
  if (entry) {
    // The old id must leave the indexes while the entry still holds it: once equipID is
    // overwritten below, nothing here would tell which buckets to clear.
    RemoveTypeByEquip(entry->equipID);
    RemoveSuitByEquip(entry->equipID);
    RemoveStyleByEquip(entry->equipID);
  } else {
    entry = std::make_shared<SlotVo>();
    challengeSlotVos->push_back(entry);
  }
  // An existing entry is changed in place, so a slot has a single entry and keeps its position in
  // the list.
  entry->slotName = slotName;
  entry->imgName = imgName;
  entry->type = static_cast<Equipe>(Utils::Get_Type(type));
  entry->equipID = id;
  // One record for this slot, shared by every bucket it goes into.
  auto rec = std::make_shared<UserEquipVo>();
  rec->id = id;
  rec->type = entry->type;
  rec->iconName = imgName;
  UpdateTypeByEquip(rec);
  UpdateSuitByEquip(rec);
  UpdateStyleByEquip(rec);
}

void SpineChageByChallenge::RemoveSlot(const std::string& slotName) {
  if (!challengeSlotVos) return;
  auto& list = *challengeSlotVos;
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SlotVo>& s) { return s && s->slotName == slotName; });
  if (it == list.end()) return;
  // The indexes come before the erase, because the id is read through the iterator, which the
  // erase invalidates.
  RemoveTypeByEquip((*it)->equipID);
  RemoveSuitByEquip((*it)->equipID);
  RemoveStyleByEquip((*it)->equipID);
  list.erase(it);
}

void SpineChageByChallenge::UpdateTypeByEquip(const Ref<UserEquipVo>& rec) {
  auto r = Utils::EquipData(rec->id);
  if (!r) return;
  if (!dicTypeEquip) dicTypeEquip = NewDic<EnemuType::ClotheQuality, Records>();
  // GetOrAdd hands back the stored list reference itself, so the list that Place makes for a new
  // quality ends up in the dictionary.
  Place(dicTypeEquip->GetOrAdd(r->rank), rec);
}

void SpineChageByChallenge::UpdateSuitByEquip(const Ref<UserEquipVo>& rec) {
  auto r = Utils::EquipData(rec->id);
  if (!r) return;
  if (!dicSuitEquip) dicSuitEquip = NewDic<int, Records>();
  Place(dicSuitEquip->GetOrAdd(r->suitID), rec);
}

void SpineChageByChallenge::UpdateStyleByEquip(const Ref<UserEquipVo>& rec) {
  auto r = Utils::EquipData(rec->id);
  if (!r) return;
  if (!dicStyleEquip) dicStyleEquip = NewDic<int, Records>();
  // A piece with styles 1 and 3 is offered to both buckets as the same record object.
  for (int style : StylesOf(*r)) Place(dicStyleEquip->GetOrAdd(style), rec);
}

void SpineChageByChallenge::RemoveTypeByEquip(const std::string& id) {
  auto r = Utils::EquipData(id);
  // Find is used so that a removal adds no bucket. A bucket that becomes empty stays under its
  // key, so a key alone does not show that a piece of that quality is worn.
  if (r && dicTypeEquip) Take(dicTypeEquip->Find(r->rank), id);
}

void SpineChageByChallenge::RemoveSuitByEquip(const std::string& id) {
  auto r = Utils::EquipData(id);
  if (r && dicSuitEquip) Take(dicSuitEquip->Find(r->suitID), id);
}

void SpineChageByChallenge::RemoveStyleByEquip(const std::string& id) {
  auto r = Utils::EquipData(id);
  if (!r || !dicStyleEquip) return;
  // The styles are read from the table again, which leads to the same buckets the piece was placed
  // in.
  for (int style : StylesOf(*r)) Take(dicStyleEquip->Find(style), id);
}

void SpineChageByChallenge::OnDestroy() {
  // The containers are emptied in place, so whoever shares a reference to them sees them empty
  // too; the base clean-up runs last.
  if (challengeSlotVos) challengeSlotVos->clear();
  if (dicTypeEquip) dicTypeEquip->Clear();
  if (dicSuitEquip) dicSuitEquip->Clear();
  if (dicStyleEquip) dicStyleEquip->Clear();
  CharacterDresser::OnDestroy();
}
