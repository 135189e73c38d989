/*
 * Places pictures on bones and looks up the parts of a loaded rig. Region attachments turn their
 * pivot, size, scale and rotation into four corners, while meshes turn shared geometry and their
 * own region into texel coordinates. Skins are ordered maps, and the rig's named parts are found
 * by a linear search in which the first match wins. Cross-fade times fall back on a default when a
 * pair has none.
 */
#include "engine/anim/RigData.h"

#include <cmath>

#include "engine/anim/RigAnimation.h"

namespace bw::rig {

void RegionAttachment::Corners(float out[8]) const {
  Vec2 pv = region.valid() ? region.pivot : Vec2{0.5f, 0.5f};
  // Edges are measured from the pivot, which stays at (x, y): width 100, pivot 0.25 and scaleX 2
  // give l = -50 and r = 150.
  float l = -pv.x * width * scaleX, r = (1 - pv.x) * width * scaleX;
  float bt = -pv.y * height * scaleY, t = (1 - pv.y) * height * scaleY;
  float rad = rotation * 3.14159265358979f / 180.0f;
  float cs = rotation == 0 ? 1 : std::cos(rad), sn = rotation == 0 ? 0 : std::sin(rad);
  const float px[4] = {l, r, r, l}, py[4] = {bt, bt, t, t};
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = x + px[i] * cs - py[i] * sn;
    out[2 * i + 1] = y + px[i] * sn + py[i] * cs;
  }
}

void MeshAttachment::UpdateUVs() {
  const Geometry* g = geometry.get();
  // Cleared before the early return, so a mesh without geometry or a valid region ends up with no
  // coordinates rather than those of its last picture.
  uvs.clear();
  if (!g || !region.valid()) return;
  size_t n = g->VertexCount();
  uvs.resize(n * 2);
  float rw = float(region.rect.w), rh = float(region.rect.h);
  // The picture is laid over the mesh at its own size with its pivot on the
  // template's pivot point: a template coordinate s maps to
  // (s - templatePivot) * templateSize / pictureSize + picturePivot.
  float sx = width > 0 ? width / rw : 1, sy = height > 0 ? height / rh : 1;
  for (size_t i = 0; i < n; ++i) {
    float s = g->regionUVs[2 * i], tUp = 1 - g->regionUVs[2 * i + 1];
    // With a template 200 wide, a picture 100 wide and both pivots at 0.5, sx is 2: s = 0.75 gives
    // 1, the picture's right edge, and s = 1 gives 1.5. Nothing is clamped, so vertices can land
    // outside the region's rectangle.
    float ps = (s - templatePivot.x) * sx + region.pivot.x;
    float pt = (tUp - templatePivot.y) * sy + region.pivot.y;
    uvs[2 * i] = float(region.rect.x) + ps * rw;
    uvs[2 * i + 1] = float(region.rect.y) + (1 - pt) * rh;
  }
}

std::shared_ptr<MeshAttachment> MeshAttachment::NewLinkedMesh(std::string name) const {
  auto m = std::make_shared<MeshAttachment>(std::move(name));
  m->geometry = geometry;
  m->width = width;
  m->height = height;
  m->templatePivot = templatePivot;
  m->color = color;
  m->path = path;
  m->parentMesh = parentMesh;
  // Linking from a linked mesh keeps the first parent, so chains stay one level deep. The lock
  // yields null for a mesh no shared_ptr owns; the geometry is shared even then.
  if (!m->parentMesh)
    if (auto self = weak_from_this().lock()) m->parentMesh = std::static_pointer_cast<const MeshAttachment>(self);
  return m;
}

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
  auto key = std::make_pair(slotIndex, name);
  if (!attachment) {
    entries_.erase(key);
    return;
  }
  entries_[key] = std::move(attachment);
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
  auto it = entries_.find(std::make_pair(slotIndex, name));
  return it == entries_.end() ? nullptr : it->second;
}

void Skin::CopyFrom(const Skin& other) {
  for (auto& [k, v] : other.entries_) entries_[k] = v;
}

// Both are defined here because destroying the animations needs the full Animation type, which the
// header only declares.
SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

const BoneData* SkeletonData::FindBone(std::string_view n) const {
  for (auto& b : bones)
    if (b.name == n) return &b;
  return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view n) const {
  const BoneData* b = FindBone(n);
  return b ? b->index : -1;
}

SlotData* SkeletonData::FindSlot(std::string_view n) {
  for (auto& s : slots)
    if (s.name == n) return &s;
  return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view n) const {
  // The cast picks the non-const overload, which only reads; without it this function would call
  // itself.
  return const_cast<SkeletonData*>(this)->FindSlot(n);
}

int SkeletonData::FindSlotIndex(std::string_view n) const {
  const SlotData* s = FindSlot(n);
  return s ? s->index : -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view n) const {
  for (auto& s : skins)
    if (s->name() == n) return s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view n) const {
  for (auto& a : animations)
    if (a->name() == n) return a.get();
  return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view n) const {
  for (auto& e : events)
    if (e.name == n) return &e;
  return nullptr;
}

float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
  std::string key;
  key.reserve(from.size() + to.size() + 1);
  // The newline keeps pairs apart: without it "a" to "bc" and "ab" to "c" would share a key. Order
  // counts, so each direction has its own time.
  key.append(from).append(1, '\n').append(to);
  auto it = mixes.find(key);
  return it == mixes.end() ? defaultMix : it->second;
}

void SkeletonData::SetMix(std::string_view from, std::string_view to, float seconds) {
  std::string key(from);
  key.append(1, '\n').append(to);
  mixes[key] = seconds;
}

}  // namespace bw::rig
