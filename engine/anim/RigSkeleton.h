#pragma once
// A posed instance of a rig: bones with their current local pose and world
// transform, slots with their current colour and attachment, and the
// active skin. Built from shared SkeletonData.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/RigData.h"

namespace bw::rig {

class Bone {
 public:
  explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }
  const BoneData& data() const { return *data_; }

  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World transform: [a c worldX; b d worldY] maps bone space to rig space.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void SetToSetupPose();
  void UpdateWorldTransform(const Bone* parent);
  Vec2 LocalToWorld(Vec2 p) const { return {a * p.x + c * p.y + worldX, b * p.x + d * p.y + worldY}; }
  // Rotation of the bone's x axis in rig space, degrees.
  float WorldRotation() const;

 private:
  const BoneData* data_;
};

class Slot {
 public:
  explicit Slot(const SlotData& data) : data_(&data) {}
  const SlotData& data() const { return *data_; }
  Color color = Color::White();
  std::shared_ptr<Attachment> attachment;

 private:
  const SlotData* data_;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  SkeletonData& data() const { return *data_; }
  const std::shared_ptr<SkeletonData>& dataPtr() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  // The active skin; attachments are looked up in it, then in "default".
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  void SetSkin(std::shared_ptr<Skin> skin);
  bool SetSkin(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Every slot takes the setup colour and the attachment of its setup name
  // from the data (as it is now).
  void SetSlotsToSetupPose();
  // Rebuilds the order bones are updated in (parents first).
  void UpdateCache();
  void UpdateWorldTransform();

  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);
  int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }
  // The attachment under (slot, name) in the active skin, else in "default".
  std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view name) const;

  // Where the rig's origin sits and how it is scaled (rig units).
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  Color color = Color::White();

 private:
  std::shared_ptr<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> updateOrder_;
  std::shared_ptr<Skin> skin_;
  std::shared_ptr<Skin> defaultSkin_;
};

}  // namespace bw::rig
