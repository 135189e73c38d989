/*
 * Holds the pose of one rig instance and composes local bone values into world transforms. The
 * constructor applies the setup pose and computes the transforms once; after that, changed bone
 * values or a changed skeleton placement show in them when UpdateWorldTransform runs again.
 */
#include "engine/anim/RigSkeleton.h"

#include <cmath>

namespace bw::rig {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

// Composes parent * local. Rotation 90 with scale (2, 1) and no parent gives a = 0, b = 2, c = -1,
// d = 0. The parent's transform must already be up to date.
void Bone::UpdateWorldTransform(const Bone* parent) {
  float r = rotation * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  float la = cs * scaleX, lc = -sn * scaleY, lb = sn * scaleX, ld = cs * scaleY;
  if (!parent) {
    a = la;
    b = lb;
    c = lc;
    d = ld;
    worldX = x;
    worldY = y;
    return;
  }
  worldX = parent->a * x + parent->c * y + parent->worldX;
  worldY = parent->b * x + parent->d * y + parent->worldY;
  a = parent->a * la + parent->c * lb;
  c = parent->a * lc + parent->c * ld;
  b = parent->b * la + parent->d * lb;
  d = parent->b * lc + parent->d * ld;
}

float Bone::WorldRotation() const { return std::atan2(b, a) / kDegToRad; }

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  // Bones and slots keep pointers into the shared data, so its bone and slot lists must not be
  // resized while a skeleton uses them.
  for (auto& b : data_->bones) bones_.emplace_back(b);
  slots_.reserve(data_->slots.size());
  for (auto& s : data_->slots) slots_.emplace_back(s);
  defaultSkin_ = data_->DefaultSkin();
  UpdateCache();
  SetToSetupPose();
  UpdateWorldTransform();
}

// Slots keep their current attachments; SetSlotsToSetupPose looks them up again in the new skin.
void Skeleton::SetSkin(std::shared_ptr<Skin> skin) { skin_ = std::move(skin); }

bool Skeleton::SetSkin(std::string_view name) {
  auto s = data_->FindSkin(name);
  if (!s) return false;
  SetSkin(std::move(s));
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data().color;
    const std::string& n = s.data().attachmentName;
    s.attachment = n.empty() ? nullptr : GetAttachment(int(i), n);
  }
}

void Skeleton::UpdateCache() {
  defaultSkin_ = data_->DefaultSkin();
  updateOrder_.clear();
  updateOrder_.reserve(bones_.size());
  // Bones are stored parents first; a bone whose parent index is not lower
  // than its own would be a malformed rig and is updated as a root.
  for (size_t i = 0; i < bones_.size(); ++i) updateOrder_.push_back(int(i));
}

void Skeleton::UpdateWorldTransform() {
  for (int i : updateOrder_) {
    Bone& b = bones_[size_t(i)];
    int p = b.data().parent;
    if (p >= 0 && p < i) {
      b.UpdateWorldTransform(&bones_[size_t(p)]);
    } else {
      // A root carries the skeleton's own placement: scale(skeleton) * local.
      b.UpdateWorldTransform(nullptr);
      // a and c form the x row, b and d the y row, so scaleX = -1 mirrors the rig left to right.
      // Children inherit this through their parent.
      b.a *= scaleX;
      b.c *= scaleX;
      b.b *= scaleY;
      b.d *= scaleY;
      b.worldX = x + b.x * scaleX;
      b.worldY = y + b.y * scaleY;
    }
  }
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : bones_)
    if (b.data().name == name) return &b;
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[size_t(i)];
}

// A name the active skin lacks falls through to the default skin. The inequality test spares a
// second search when both are the same skin.
std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
  if (skin_)
    if (auto a = skin_->GetAttachment(slotIndex, name)) return a;
  if (defaultSkin_ && defaultSkin_ != skin_) return defaultSkin_->GetAttachment(slotIndex, name);
  return nullptr;
}

}  // namespace bw::rig
