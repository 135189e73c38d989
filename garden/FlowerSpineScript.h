#pragma once
// The flower skeleton's dresser, on the plot's flower skeleton object: a
// runtime skin "Equips" that starts as a copy of the template skin and into
// which each growth state puts its picture on its own slot.
#include <memory>
#include <string>

#include "engine/anim/RigData.h"
#include "engine/ui/ComponentRegistry.h"

namespace bw {
class RigGraphic;
}

class FlowerSpineScript : public bw::Component, public bw::ITemplateFields {
 public:
  bw::RigGraphic* skeletonAnimation = nullptr;
  std::string templateSkinName = "default";
  std::shared_ptr<bw::rig::Skin> equiosSkin;

  void Equip(int slotIndex, const std::string& attachmentName, std::shared_ptr<bw::rig::Attachment> attachment);
  // Every slot back to its setup pose, showing its setup attachment as
  // "Equips" has it.
  void RefreshSkeletonAttachments();

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  std::unique_ptr<bw::Component> Clone() const override;

 protected:
  void Start() override;

 private:
  // Makes "Equips" from the template skin, once.
  bool BuildSkin();
};
