#pragma once
// Skeletal rigs: the shared, loaded-once description of a character.
//
// A rig is a tree of bones (each with a setup pose relative to its parent),
// an ordered list of slots (draw order, back to front; each slot hangs on a
// bone and has a setup colour and a setup attachment name), skins that map
// (slot index, attachment name) to attachments, named events and named
// animations. One SkeletonData is shared by every Skeleton built from it;
// the setup colour and setup attachment name of its slots may be changed at
// run time and every skeleton sees the change when it next returns to the
// setup pose. The file format is described in docs/RIG.md.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/res/Sprite.h"
#include "engine/core/Geometry.h"

namespace bw::rig {

class Animation;

// The picture an attachment draws: a rectangle of a texture.
struct Region {
  std::shared_ptr<Texture> texture;
  SpriteRect rect;             // texels, top-left origin
  Vec2 pivot{0.5f, 0.5f};      // normalised, from the bottom-left
  bool premultiplied = false;  // texel colours already multiplied by alpha
  std::string name;
  bool valid() const { return texture && rect.w > 0 && rect.h > 0; }
};

enum class AttachmentType { Region, Mesh };

class Attachment : public std::enable_shared_from_this<Attachment> {
 public:
  explicit Attachment(std::string name) : name_(std::move(name)) {}
  virtual ~Attachment() = default;
  const std::string& name() const { return name_; }
  virtual AttachmentType type() const = 0;
  // A copy that shares nothing mutable with this one.
  virtual std::shared_ptr<Attachment> Copy() const = 0;

  std::string path;  // name of the picture it was made from
  Color color = Color::White();
  Region region;

 private:
  std::string name_;
};

// A picture placed on its slot's bone: its region's pivot sits at (x, y) of
// the bone, rotated and scaled; width and height are in rig units.
class RegionAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentType type() const override { return AttachmentType::Region; }
  std::shared_ptr<Attachment> Copy() const override { return std::make_shared<RegionAttachment>(*this); }

  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;

  // The four corners in bone space (bottom-left, bottom-right, top-right,
  // top-left), as x, y pairs.
  void Corners(float out[8]) const;
};

// Triangles of a picture, each vertex on one bone or weighted over several.
// A linked mesh shares its parent's geometry and has its own picture.
class MeshAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  AttachmentType type() const override { return AttachmentType::Mesh; }
  std::shared_ptr<Attachment> Copy() const override { return std::make_shared<MeshAttachment>(*this); }

  struct Weight {
    int bone = 0;
    float x = 0, y = 0;  // position in that bone's setup space
    float weight = 1;
  };
  struct Geometry {
    // Unweighted: vertex i is (local[2i], local[2i+1]) in the slot bone's
    // space. Weighted: vertex i blends weights[first[i]] .. weights[first[i+1]-1].
    std::vector<float> local;
    std::vector<int> first;
    std::vector<Weight> weights;
    std::vector<float> regionUVs;  // 0..1 over the template picture, v down
    std::vector<uint16_t> triangles;
    size_t VertexCount() const { return regionUVs.size() / 2; }
    bool Weighted() const { return !first.empty(); }
  };

  std::shared_ptr<const Geometry> geometry;
  // Size (rig units) and pivot of the picture the geometry was laid out
  // for; a different picture is placed over the mesh with its own pivot on
  // the same point, at its own size.
  float width = 0, height = 0;
  Vec2 templatePivot{0.5f, 0.5f};
  std::shared_ptr<const MeshAttachment> parentMesh;  // set on linked meshes

  // Texel coordinates (u, v pairs) of every vertex in region.texture.
  std::vector<float> uvs;
  // Recomputes uvs from the geometry, the region and the pivots.
  void UpdateUVs();
  // A mesh that shares this one's geometry (or its parent's), not yet
  // given a picture.
  std::shared_ptr<MeshAttachment> NewLinkedMesh(std::string name) const;
};

// Orders (slot index, name) keys; looks up with a string_view name too.
struct SkinKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    if (a.first != b.first) return a.first < b.first;
    return std::string_view(a.second) < std::string_view(b.second);
  }
};

// Attachments by (slot index, attachment name).
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // A later entry under the same key replaces the earlier one; null removes.
  void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
  std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view name) const;
  // Adds every entry of `other` (same attachments, not copies).
  void CopyFrom(const Skin& other);
  size_t size() const { return entries_.size(); }
  const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>, SkinKeyLess>& entries() const {
    return entries_;
  }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>, SkinKeyLess> entries_;
};

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;  // index of the parent bone, always lower than index
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  // Setup pose: both may be changed at run time. A colour whose alpha is 0
  // or below draws nothing; an empty name shows nothing.
  Color color = Color::White();
  std::string attachmentName;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonData {
 public:
  SkeletonData();
  ~SkeletonData();
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<EventData> events;
  std::vector<std::unique_ptr<Animation>> animations;
  float defaultMix = 0;
  std::unordered_map<std::string, float> mixes;  // "from\nto" -> seconds

  const BoneData* FindBone(std::string_view name) const;
  int FindBoneIndex(std::string_view name) const;
  SlotData* FindSlot(std::string_view name);
  const SlotData* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  std::shared_ptr<Skin> FindSkin(std::string_view name) const;
  // The skin named "default", or null.
  std::shared_ptr<Skin> DefaultSkin() const { return FindSkin("default"); }
  const Animation* FindAnimation(std::string_view name) const;
  const EventData* FindEvent(std::string_view name) const;
  // Seconds to cross-fade from one animation to the next.
  float MixDuration(std::string_view from, std::string_view to) const;
  void SetMix(std::string_view from, std::string_view to, float seconds);
};

}  // namespace bw::rig
