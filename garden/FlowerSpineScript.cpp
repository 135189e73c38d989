/*
 * Dresses one rig by swapping single attachments in a skin of its own. Start and Equip both go
 * through BuildSkin, which waits for a ready rig, builds the skin once and then reuses it. After
 * each swap the skin is set again and the slots are refreshed.
 */
#include "garden/FlowerSpineScript.h"

#include "engine/anim/RigGraphic.h"
#include "engine/ui/UiTemplate.h"

bool FlowerSpineScript::BuildSkin() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<bw::RigGraphic>();
  if (!skeletonAnimation || !skeletonAnimation->ready()) return false;
  if (equiosSkin) return true;
  equiosSkin = std::make_shared<bw::rig::Skin>("Equips");
  if (auto tpl = skeletonAnimation->data()->FindSkin(templateSkinName)) equiosSkin->CopyFrom(*tpl);
  skeletonAnimation->skeleton()->SetSkin(equiosSkin);
  RefreshSkeletonAttachments();
  return true;
}

// The plot may dress its flower before this component's first frame; the
// skin made then is kept, so the picture put on it stays.
void FlowerSpineScript::Start() { BuildSkin(); }

void FlowerSpineScript::Equip(int slotIndex, const std::string& attachmentName,
                              std::shared_ptr<bw::rig::Attachment> attachment) {
  // While the rig is not ready the attachment is dropped, not queued, so the caller has to ask
  // again.
  if (!BuildSkin()) return;
  equiosSkin->SetAttachment(slotIndex, attachmentName, std::move(attachment));
  skeletonAnimation->skeleton()->SetSkin(equiosSkin);
  RefreshSkeletonAttachments();
}

void FlowerSpineScript::RefreshSkeletonAttachments() {
  if (!skeletonAnimation || !skeletonAnimation->ready()) return;
  bw::rig::Skeleton* sk = skeletonAnimation->skeleton();
  sk->UpdateCache();
  sk->SetSlotsToSetupPose();
}

void FlowerSpineScript::ReadTemplateFields(const bw::TemplateFields& fields) {
  templateSkinName = fields.GetString("templateSkinName", templateSkinName);
}

// Only the template skin's name is carried over; the copy finds its own rig and builds its own
// skin, so two plots never share one.
std::unique_ptr<bw::Component> FlowerSpineScript::Clone() const {
  auto c = std::make_unique<FlowerSpineScript>();
  c->templateSkinName = templateSkinName;
  return c;
}
