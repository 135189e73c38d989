/*
 * Builds the runtime skin "Equips" and keeps the shared rig data, the dresser and the live
 * skeleton in step. Init starts from a copy of the template skin, then SpineInfo writes slot
 * attachment names into the setup data and has the dresser bring the clothes back through Equip.
 * Edits to the setup data or the skin show once RefreshSkeletonAttachments has run, so both paths
 * end with it.
 */
#include "dressing/CharacterRig.h"

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/Equipe.h"
#include "dressing/CharacterDresser.h"
#include "engine/anim/RigJson.h"
#include "engine/ui/UiTemplate.h"

void CharacterRig::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<bw::RigGraphic>();
  if (!spineChange) spineChange = GetComponent<CharacterDresser>();
}

void CharacterRig::ReadTemplateFields(const bw::TemplateFields& f) {
  skeletonDataAsset = f.GetString("skeletonDataAsset", skeletonDataAsset);
  templateSkinName = f.GetString("templateSkinName", templateSkinName);
  if (f.Has("spineChange")) spineChange = f.GetComponentRef<CharacterDresser>("spineChange");
  if (f.Has("skeletonAnimation")) skeletonAnimation = f.GetComponentRef<bw::RigGraphic>("skeletonAnimation");
}

void CharacterRig::Init() {
  bw::rig::Skeleton* sk = skeleton();
  if (!sk) return;
  if (!eventsWired_) InitOnce();
  auto data = bw::rig::RigAssets::Load(skeletonDataAsset);
  // A fresh skin drops the attachments cloned for earlier clothes; SpineInfo below puts back those
  // still worn.
  equiosSkin = std::make_shared<bw::rig::Skin>("Equips");
  if (data)
    if (auto tpl = data->FindSkin(templateSkinName)) equiosSkin->CopyFrom(*tpl);
  sk->SetSkin(equiosSkin);
  RefreshSkeletonAttachments();
  SpineInfo();
  if (!eventsWired_) {
    eventsWired_ = true;
    // The flag keeps a repeated Init from adding this handler twice, which would answer one "end"
    // event twice.
    state()->AddEventHandler(bw::rig::AnimationState::EventHandler(this, &CharacterRig::OnStateEnter));
  }
}

std::vector<SlotVo> CharacterRig::SlotsToRestore() const {
  std::vector<SlotVo> out;
  if (auto slots = PlayerDataUtil::SlotLsit())
    for (const auto& s : *slots)
      if (s) out.push_back(*s);
  return out;
}

void CharacterRig::SpineInfo() {
  auto data = bw::rig::RigAssets::Load(skeletonDataAsset);
  if (!data) return;
  for (int v = 0; v < kEquipeCount; ++v)
    for (const auto& name : Utils::GetEquipSlotName(std::string(kEquipeNames[v])))
      if (auto* s = data->FindSlot(name)) s->attachmentName.clear();
  // A copy: the dresser's Equip writes the worn look as it goes.
  for (const SlotVo& worn : SlotsToRestore()) {
    auto* s = data->FindSlot(worn.slotName);
    if (!s) continue;
    // The slot is shown under its own name, whatever picture it carries; an entry without a
    // picture is shown but not re-dressed.
    s->attachmentName = worn.slotName;
    if (!worn.imgName.empty() && spineChange)
      spineChange->Equip(worn.slotName, worn.imgName, std::string(EquipeName(worn.type)), worn.equipID);
  }
  RefreshSkeletonAttachments();
}

void CharacterRig::Equip(int slotIndex, const std::string& attachmentName, std::shared_ptr<bw::rig::Attachment> attachment) {
  bw::rig::Skeleton* sk = skeleton();
  if (!sk) return;
  // Dressing may come before the first Init. Init sets equiosSkin before it restores the look, so
  // the Equip calls nested in that restore do not start Init again.
  if (!equiosSkin) Init();
  equiosSkin->SetAttachment(slotIndex, attachmentName, std::move(attachment));
  sk->SetSkin(equiosSkin);
  RefreshSkeletonAttachments();
}

void CharacterRig::RefreshSkeletonAttachments() {
  if (bw::rig::Skeleton* sk = skeleton()) {
    sk->UpdateCache();
    sk->SetSlotsToSetupPose();
  }
}

void CharacterRig::updateSpineAnim(int trackIndex, const std::string& animName, bool loop) {
  bw::rig::Skeleton* sk = skeleton();
  if (!sk) return;
  // Below zero, not zero: the second left hand stays unseen whenever its
  // colour comes from the setup pose.
  if (auto* hand = sk->data().FindSlot("shou_l_2")) hand->color.a = -1.0f;
  state()->SetAnimation(trackIndex, animName, loop);
}

void CharacterRig::OnStateEnter(const bw::rig::TrackEntry&, const bw::rig::Event& e) {
  if (e.name() == "end" || e.name() == "end2") state()->SetAnimation(0, "daiji", true);
}
