#pragma once
// What every character rig does (PlayerScript and its photo, makeup and
// challenge kin): it owns the animated skeleton on its object, the runtime
// skin "Equips" (a copy of the template skin plus one cloned attachment per
// dressed slot) and the animations, and restores the worn look through its
// dresser.
//
// Template fields: "skeletonDataAsset" (rig path), "templateSkinName",
// "spineChange" and "skeletonAnimation" (refs to the dresser's and the rig
// graphic's objects; both default to this object).
#include <memory>
#include <string>
#include <vector>

#include "data/player/SlotVo.h"
#include "engine/anim/RigAnimation.h"
#include "engine/anim/RigGraphic.h"
#include "engine/ui/ComponentRegistry.h"

class CharacterDresser;

class CharacterRig : public bw::Component, public bw::ITemplateFields {
 public:
  std::string skeletonDataAsset = "Spine/Player/player";
  std::string templateSkinName = "body";
  CharacterDresser* spineChange = nullptr;
  bw::RigGraphic* skeletonAnimation = nullptr;
  std::shared_ptr<bw::rig::Skin> equiosSkin;  // null until the first Init

  // Builds the runtime skin from the template skin and restores the worn
  // look; the first call also wires the animation events (and, on the home
  // rig, the tap).
  virtual void Init();
  // Hides every clothes slot, then shows and re-dresses the worn entries.
  virtual void SpineInfo();
  // Puts the attachment into "Equips" under (slot index, name) and returns
  // the skeleton to the setup pose.
  void Equip(int slotIndex, const std::string& attachmentName, std::shared_ptr<bw::rig::Attachment> attachment);
  void RefreshSkeletonAttachments();
  // Hides the second left hand (setup alpha -1) and plays the animation.
  void updateSpineAnim(int trackIndex, const std::string& animName, bool loop);
  // "end" and "end2" go back to the looping idle.
  void OnStateEnter(const bw::rig::TrackEntry& entry, const bw::rig::Event& e);

  bw::rig::Skeleton* skeleton() const { return skeletonAnimation ? skeletonAnimation->skeleton() : nullptr; }
  bw::rig::AnimationState* state() const { return skeletonAnimation ? skeletonAnimation->state() : nullptr; }

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Awake() override;
  // The first Init only: the home rig wires its tap here.
  virtual void InitOnce() {}
  // The worn entries the restore applies, in order.
  virtual std::vector<SlotVo> SlotsToRestore() const;

 private:
  bool eventsWired_ = false;
};
