/*
 * Plays a rig inside the UI. Initialize builds a skeleton and an animation state over the same
 * shared data, from a path or from data already loaded, and Awake does so from rigPath if nothing
 * has been set up yet. Each Update then runs Advance, which leaves world transforms behind for
 * Draw. Draw walks the slots in order and sends one triangle list per visible attachment to the
 * painter.
 */
#include "engine/anim/RigGraphic.h"

#include "engine/anim/RigJson.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/WidgetFields.h"

namespace bw {
namespace {
const uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
}

RigGraphic::RigGraphic() { SetRaycastTarget(false); }

bool RigGraphic::Initialize(std::string_view path) {
  auto data = rig::RigAssets::Load(path);
  // A failed load returns before anything is changed, so a rig already showing keeps playing.
  if (!data) return false;
  rigPath = std::string(path);
  Initialize(std::move(data));
  return true;
}

void RigGraphic::Initialize(std::shared_ptr<rig::SkeletonData> data) {
  data_ = std::move(data);
  skeleton_ = std::make_unique<rig::Skeleton>(data_);
  state_ = std::make_unique<rig::AnimationState>(data_);
  state_->timeScale = timeScale_;
  // The slots return to the setup pose only if the skin was set. Advance(0) below then builds the
  // first pose, so there is one to draw before the first Update.
  if (!startSkin.empty() && skeleton_->SetSkin(startSkin)) skeleton_->SetSlotsToSetupPose();
  if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, loop);
  Advance(0);
}

void RigGraphic::Awake() {
  if (!skeleton_ && !rigPath.empty()) Initialize(rigPath);
}

void RigGraphic::Update() {
  if (skeleton_) Advance(float(world().clock().DeltaTime()));
}

void RigGraphic::Advance(float dt) {
  if (!skeleton_) return;
  // The order matters: time moves first, Apply poses the bones for that time, and the world
  // transforms are computed from that pose. Event handlers run inside Apply, so an animation they
  // set first shows at the next Advance.
  state_->Update(dt);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void RigGraphic::Draw(UiPainter& painter, const DrawState& ds) const {
  if (!skeleton_) return;
  Color base = skeleton_->color * color();
  base.a *= ds.alpha;
  if (base.a <= 0) return;
  const auto& bones = skeleton_->bones();
  float k = unitScale;
  for (const rig::Slot& slot : skeleton_->slots()) {
    const rig::Attachment* att = slot.attachment.get();
    if (!att || !att->region.valid()) continue;
    // Alphas multiply too: a base of 0.5, a slot of 0.5 and an attachment of 1 draw at 0.25, and a
    // slot at 0 is skipped.
    Color c = base * slot.color * att->color;
    if (c.a <= 0) continue;
    const rig::Bone& bone = bones[size_t(slot.data().bone)];
    const rig::Region& rg = att->region;
    TriangleList list;
    list.texelX = rg.rect.x;
    list.texelY = rg.rect.y;
    list.texelW = rg.rect.w;
    list.texelH = rg.rect.h;
    list.premultiplied = rg.premultiplied;
    if (att->type() == rig::AttachmentType::Region) {
      const auto* r = static_cast<const rig::RegionAttachment*>(att);
      float corners[8];
      r->Corners(corners);
      // One buffer is refilled for every slot, so the pointer in list.xy holds this slot's
      // vertices only until the next one is processed.
      xy_.resize(8);
      for (int i = 0; i < 4; ++i) {
        Vec2 p = bone.LocalToWorld({corners[2 * i], corners[2 * i + 1]});
        xy_[size_t(2 * i)] = p.x * k;
        xy_[size_t(2 * i + 1)] = p.y * k;
      }
      float x0 = float(rg.rect.x), y0 = float(rg.rect.y), x1 = x0 + float(rg.rect.w), y1 = y0 + float(rg.rect.h);
      // Corners bottom-left, bottom-right, top-right, top-left; texel rows run down.
      const float uv[8] = {x0, y1, x1, y1, x1, y0, x0, y0};
      list.xy = xy_.data();
      list.uv = uv;
      list.vertexCount = 4;
      list.indices = kQuad;
      list.indexCount = 6;
      painter.DrawTriangles(ds, *rg.texture, list, c);
      continue;
    }
    const auto* m = static_cast<const rig::MeshAttachment*>(att);
    const auto* g = m->geometry.get();
    // Skips a mesh whose coordinates were not computed for this geometry; the painter gets n
    // vertices and would otherwise read past the end of uvs.
    if (!g || m->uvs.size() != g->VertexCount() * 2) continue;
    size_t n = g->VertexCount();
    xy_.resize(n * 2);
    if (g->Weighted()) {
      for (size_t i = 0; i < n; ++i) {
        float wx = 0, wy = 0;
        // Each weight holds its own position in its own bone's space, so the slot's bone plays no
        // part. World x of 10 at weight 0.75 and 30 at weight 0.25 blend to 15. The loop reads
        // first[i + 1], so first needs n + 1 entries.
        for (int w = g->first[i]; w < g->first[i + 1]; ++w) {
          const auto& wt = g->weights[size_t(w)];
          Vec2 p = bones[size_t(wt.bone)].LocalToWorld({wt.x, wt.y});
          wx += p.x * wt.weight;
          wy += p.y * wt.weight;
        }
        xy_[2 * i] = wx * k;
        xy_[2 * i + 1] = wy * k;
      }
    } else {
      for (size_t i = 0; i < n; ++i) {
        Vec2 p = bone.LocalToWorld({g->local[2 * i], g->local[2 * i + 1]});
        xy_[2 * i] = p.x * k;
        xy_[2 * i + 1] = p.y * k;
      }
    }
    list.xy = xy_.data();
    list.uv = m->uvs.data();
    list.vertexCount = n;
    list.indices = g->triangles.data();
    list.indexCount = g->triangles.size();
    painter.DrawTriangles(ds, *rg.texture, list, c);
  }
}

void RegisterRigComponents() {
  // Makes repeated calls harmless: only the first one registers the type and its field reader.
  if (ComponentRegistry::IsRegistered("RigGraphic")) return;
  ComponentRegistry::Register<RigGraphic>("RigGraphic", [](Component* c, const TemplateFields& f) {
    if (auto* g = dynamic_cast<RigGraphic*>(c)) ReadWidgetFields(*g, f);
  });
}

}  // namespace bw
