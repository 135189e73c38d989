/*
 * Dresses a figure in two places: the slot data of the loaded skeleton, where Show and Hide name
 * or clear an attachment, and the rig in target, which receives a cloned attachment through Equip.
 * The player's look is recorded alongside through RecordSlot and DropSlot. UpdateSelectSlot takes
 * a chosen piece, clears what conflicts with it and then puts it on. The methods ending in Outfit
 * dress the default look without recording it. The skeleton has to be loaded first, else no slot
 * is found and the work is passed over.
 */
#include "dressing/CharacterDresser.h"

#include <algorithm>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/Equipe.h"
#include "dressing/CharacterRig.h"
#include "dressing/SpineAnim.h"
#include "engine/anim/RigClone.h"
#include "engine/anim/RigJson.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplate.h"

namespace {
using Names = std::vector<std::string>;

bool Contains(const Names& list, const std::string& s) { return std::find(list.begin(), list.end(), s) != list.end(); }
// Only "bag" is told apart; another type gets the shoe limbs, so callers pass "bag" or "shoes".
const Names& LimbsOf(const std::string& type) { return type == "bag" ? Utils::bagObj : Utils::shoesObj; }
}  // namespace

void CharacterDresser::Awake() {
  if (!target) target = GetComponent<CharacterRig>();
  if (ListensToGestures()) {
    MessageCenter::Instance().RigisterListener(MessageName::PLAY_PLAYER_SPINE_ANIMATION,
                                               MessageCenter::messageDelHandle(this, &CharacterDresser::PlaySpineAnimation));
    // Remembered so that OnDestroy removes the listener only if it was registered, without asking
    // ListensToGestures again.
    listening_ = true;
  }
}

void CharacterDresser::OnDestroy() {
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::PLAY_PLAYER_SPINE_ANIMATION,
                                             MessageCenter::messageDelHandle(this, &CharacterDresser::PlaySpineAnimation));
  listening_ = false;
}

void CharacterDresser::ReadTemplateFields(const bw::TemplateFields& f) {
  skeletonDataAsset = f.GetString("skeletonDataAsset", skeletonDataAsset);
  applyPMA = f.GetBool("applyPMA", applyPMA);
  if (f.Has("target")) target = f.GetComponentRef<CharacterRig>("target");
}

void CharacterDresser::LoadSkeletonData() { skeletonData = bw::rig::RigAssets::Load(skeletonDataAsset); }

// Worn look ---------------------------------------------------------------------

std::vector<SlotVo> CharacterDresser::WornSlots() const {
  // The records are copied, so a caller may change the saved look while going through the result.
  // With no saved list the result is empty, which Init takes as nothing worn.
  std::vector<SlotVo> out;
  if (auto slots = PlayerDataUtil::SlotLsit())
    for (const auto& s : *slots)
      if (s) out.push_back(*s);
  return out;
}

void CharacterDresser::RecordSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                                  const std::string& id) {
  PlayerDataUtil::UpdateSlot(slotName, imgName, type, id);
}

void CharacterDresser::DropSlot(const std::string& slotName) { PlayerDataUtil::RemoveSlot(slotName); }

bool CharacterDresser::isSp() const {
  for (const SlotVo& s : WornSlots())
    if (s.imgName == kLongSkirt) return false;
  return true;
}

bool CharacterDresser::IsDress() const {
  for (const SlotVo& s : WornSlots())
    if (s.type == Equipe::dress) return true;
  return false;
}

// Slots -------------------------------------------------------------------------

bw::rig::SlotData* CharacterDresser::FindeSlot(const std::string& name) const {
  return skeletonData ? skeletonData->FindSlot(name) : nullptr;
}

void CharacterDresser::Show(const std::string& name) const {
  // The attachment bears the slot's own name, the same name under which Equip looks up the
  // template and hands the new picture to the rig.
  if (auto* s = FindeSlot(name)) s->attachmentName = name;
}

void CharacterDresser::Hide(const std::string& name) const {
  if (auto* s = FindeSlot(name)) s->attachmentName.clear();
}

// Clears the skeleton only. The saved records stay, unlike in HideSlot, so Init can still tell
// afterwards whether a look was worn.
void CharacterDresser::SpineInfo() {
  for (int v = 0; v < kEquipeCount; ++v) HideSpineSlot(Utils::GetEquipSlotName(std::string(kEquipeNames[v])));
}

void CharacterDresser::HideSpineSlot(const Names& names) {
  for (const auto& n : names) Hide(n);
}

void CharacterDresser::HideSelectSlot(const Names& names, const std::string& part) { HideSlot(names, part); }

void CharacterDresser::HideSlot(const Names& names, const std::string& part) {
  for (const auto& n : names) {
    // Each listed slot is hidden, but its record goes only where IsDelete says so for this part.
    if (Utils::IsDelete(n, part)) DropSlot(n);
    Hide(n);
  }
}

void CharacterDresser::ShowSelectSlot(const Names& hide, const Names& slots, const Names& pics, const std::string& part,
                                      const std::string& id) {
  // Hiding comes first: a slot in both lists would otherwise be dressed and then hidden again.
  HideSlot(hide, part);
  // Slots and pictures pair by position and the shorter list ends the loop: three slots with two
  // pictures dress two.
  for (size_t i = 0; i < slots.size() && i < pics.size(); ++i) {
    if (!FindeSlot(slots[i])) continue;
    Show(slots[i]);
    Equip(slots[i], pics[i], part, id);
  }
}

void CharacterDresser::ShowOtherSlot(const Names& limbs, const std::string& type, const std::string& id) {
  for (const auto& limb : limbs) {
    if (!FindeSlot(limb)) continue;
    Show(limb);
    // A bare limb's picture is named like its slot, so the name is passed twice.
    Equip(limb, limb, type, id);
  }
}

// Dressing ------------------------------------------------------------------------

void CharacterDresser::Init() {
  if (target) target->updateSpineAnim(0, SpineAnimName(SpineAnim::daiji), true);
  // Has to come before SpineInfo, which finds its slots in the loaded skeleton.
  LoadSkeletonData();
  SpineInfo();
  // The defaults are recorded as they go on, so they must not run over a look already saved. A
  // saved look is left alone here, not put on.
  if (WornSlots().empty()) ChangeSpineSlot();
}

void CharacterDresser::ChangeSpineSlot() {
  for (const auto& id : Utils::Origunal) ShowSpineSlot(id);
}

void CharacterDresser::ShowSpineSlot(const std::string& id) {
  auto c = Utils::EquipData(id);
  if (!c) return;
  Names slots = Utils::StringToArray(c->slotname), pics = Utils::StringToArray(c->picName);
  for (size_t i = 0; i < slots.size() && i < pics.size(); ++i) {
    if (!FindeSlot(slots[i])) continue;
    Show(slots[i]);
    // The piece is recorded without a call to Equip, since Show has already named the slot's own
    // attachment; the limbs below do go through Equip.
    RecordSlot(slots[i], pics[i], c->partID, std::to_string(c->id));
  }
  // Bare arms under the default coat's id, bare legs under the default
  // trousers' id (as every look saved so far has them).
  ShowOtherSlot(Utils::bagObj, "bag", "10002");
  ShowOtherSlot(Utils::shoesObj, "shoes", "10003");
}

void CharacterDresser::UpdateSelectSlot(const Names& S, const Names& P, const std::string& type, const std::string& id) {
  // A coat or trousers over a dress: the dress goes, the other default comes.
  if (IsDress() && (type == "coat" || type == "trousers")) {
    HideSelectSlot(Utils::GetEquipSlotName("dress"), "dress");
    // A coat chosen over a dress brings 10003, the default trousers, and trousers bring 10002, the
    // default coat, so the half the dress covered is not left without clothes. The chosen piece
    // itself follows further down.
    ChangeDefault(type == "coat" ? "10003" : "10002");
  }
  // A dress takes the place of every coat and trousers.
  if (type == "dress") {
    HideSelectSlot(Utils::GetEquipSlotName("coat"), "coat");
    HideSelectSlot(Utils::GetEquipSlotName("trousers"), "trousers");
    HideSlot(Utils::StringExceptUnion(Utils::GetEquipSlotName("dress"), S), "dress");
  }
  // These two types also have limbs to look after, which ShowSelectSlot knows nothing of.
  if (type == "bag" || type == "shoes") {
    ShowDefult(type, S, P, id);
    return;
  }
  slot = Utils::GetEquipSlotName(type);
  ShowSelectSlot(Utils::StringExceptUnion(S, slot), S, P, type, id);
}

void CharacterDresser::ShowDefult(const std::string& type, const Names& S, const Names& P, const std::string& id) {
  const Names& L = LimbsOf(type);
  slot = Utils::GetEquipSlotName(type);
  Names T = Utils::StringExceptUnion(S, L);
  HideSlot(Utils::StringExceptUnion(T, slot), type);
  Names TL = Utils::StringExceptUnion(T, L);
  Names B;
  // B collects the limbs that TL lacks; these get their bare picture under the piece's own type
  // and id.
  for (const auto& limb : L)
    if (!Contains(TL, limb)) B.push_back(limb);
  ShowOtherSlot(B, type, id);
  // The piece's pictures go on after the bare limbs, so in a slot that both use the piece comes
  // last.
  for (size_t i = 0; i < S.size() && i < P.size(); ++i) {
    if (!FindeSlot(S[i])) continue;
    Show(S[i]);
    Equip(S[i], P[i], type, id);
  }
}

void CharacterDresser::ChangeDefault(const std::string& id) {
  auto c = Utils::EquipData(id);
  if (!c) return;
  Names slots = Utils::StringToArray(c->slotname), pics = Utils::StringToArray(c->picName);
  // Goes straight to ShowSelectSlot, so a default put on as the other half does not run the dress
  // rules of UpdateSelectSlot again.
  ShowSelectSlot(Utils::StringExceptUnion(slots, Utils::GetEquipSlotName(c->partID)), slots, pics, c->partID,
                 std::to_string(c->id));
}

void CharacterDresser::ShowDefultEquip(const std::string& type) { ShowOtherSlot(LimbsOf(type), type, "0"); }

void CharacterDresser::CloseEquip(const Names& S, const std::string& type) {
  HideSelectSlot(S, type);
  // Hiding changes only the slot data and the records; with no Equip call on this path, the rig is
  // called on its own.
  if (target) target->SpineInfo();
}

// Outfits ---------------------------------------------------------------------------

void CharacterDresser::SpineInfoOutfit() {
  if (target) target->updateSpineAnim(0, SpineAnimName(SpineAnim::daiji), true);
  LoadSkeletonData();
  SpineInfo();
  // Unlike in Init, the defaults go on whatever the saved look holds.
  ChangeSpineSlotOutfit();
}

void CharacterDresser::ChangeSpineSlotOutfit() {
  for (const auto& id : Utils::Origunal) ShowSpineSlotOutfit(id);
}

void CharacterDresser::ShowSpineSlotOutfit(const std::string& id) {
  if (auto c = Utils::EquipData(id))
    for (const auto& s : Utils::StringToArray(c->slotname)) Show(s);
  ShowOtherSlotOutfit(Utils::bagObj, "bag");
  ShowOtherSlotOutfit(Utils::shoesObj, "shoes");
}

void CharacterDresser::ShowOtherSlotOutfit(const Names& limbs, const std::string& type) {
  for (const auto& limb : limbs) {
    if (!FindeSlot(limb)) continue;
    Show(limb);
    EquipOutfit(limb, limb, type);
  }
}

void CharacterDresser::EquipOutfit(const std::string& slotName, const std::string& picName, const std::string& type) {
  int index = skeletonData ? skeletonData->FindSlotIndex(slotName) : -1;
  // Equip loads a missing skeleton, this method does not: before LoadSkeletonData the index is -1
  // and nothing is put on.
  auto att = index >= 0 ? GenerateAttachmentFromEquipAsset(index, "default", slotName, picName, type) : nullptr;
  if (att && target) target->Equip(index, slotName, att);
}

// One slot ---------------------------------------------------------------------------

std::shared_ptr<bw::rig::Attachment> CharacterDresser::GenerateAttachmentFromEquipAsset(
    int slotIndex, const std::string& templateSkinName, const std::string& templateAttachmentName,
    const std::string& iocName, const std::string& type) {
  if (!skeletonData) return nullptr;
  auto skin = skeletonData->FindSkin(templateSkinName);
  // Shape and picture come from different places: the template attachment from the skin at this
  // slot, the sprite from the type's atlas, for "bag" "Texture/SpineChangeUI/bag". If either is
  // missing the result is null and the callers put nothing on.
  auto tpl = skin ? skin->GetAttachment(slotIndex, templateAttachmentName) : nullptr;
  auto sprite = Utils::LoadAtlasSprite("Texture/SpineChangeUI/" + type, iocName);
  if (!tpl || !sprite) return nullptr;
  return bw::rig::CloneOntoSprite(*tpl, *sprite, applyPMA);
}

void CharacterDresser::Equip(const std::string& slotName, const std::string& picName, const std::string& type,
                             const std::string& id) {
  if (!skeletonData) LoadSkeletonData();
  int index = skeletonData ? skeletonData->FindSlotIndex(slotName) : -1;
  // The attachment first: an entry whose picture or template is missing is
  // not saved (it could never be shown, and every restore would trip on it).
  auto att = index >= 0 ? GenerateAttachmentFromEquipAsset(index, "default", slotName, picName, type) : nullptr;
  if (!att) {
    bw::Log::Warn("dresser: no picture ", picName, " of ", type, " for slot ", slotName, "; not worn");
    return;
  }
  // Recorded even when there is no target, so the saved look does not depend on a rig being there
  // to show it.
  RecordSlot(slotName, picName, type, id);
  if (target) target->Equip(index, slotName, att);
}

// Animations ---------------------------------------------------------------------------

void CharacterDresser::PlaySpineAnimation(const Message&) {
  if (!target) return;
  int n = Utils::RandomNum(0, 2, 0);
  // zhaoshou needs both a draw of 1 and no long skirt; a draw of 1 in the long skirt falls back to
  // yaobai, like the other draws.
  SpineAnim a = n == 1 && isSp() ? SpineAnim::zhaoshou : SpineAnim::yaobai;
  target->updateSpineAnim(0, SpineAnimName(a), false);
}
