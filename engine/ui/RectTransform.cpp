/*
 * Computes a rectangle's size, place and matrix from anchors, pivot and offsets relative to its
 * parent. Nothing derived is stored here: each query walks up the parents until one has no
 * RectTransform, where the canvas rectangle stands in. The functions ending in "In" take the
 * parent's rectangle as an argument, so a caller that already has it avoids that walk. Every
 * setter ends in Touch.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace bw {

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v; Touch(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v; Touch(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Touch();
}
void RectTransform::SetPivot(Vec2 v) { pivot_ = v; Touch(); }
void RectTransform::SetSizeDelta(Vec2 v) { sizeDelta_ = v; Touch(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; Touch(); }

// The inverse of RectIn, with the anchors kept: anchors 0.25 to 0.75 in a parent 400 wide already
// span 200, so a size of 300 stores a delta of 100. A later change of the parent's size changes
// this size too, unless the anchors coincide on that axis.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect p = parentRect();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * p.width;
  else
    sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * p.height;
  Touch();
}

void RectTransform::SetSize(Vec2 s) {
  Rect p = parentRect();
  sizeDelta_ = {s.x - (anchorMax_.x - anchorMin_.x) * p.width, s.y - (anchorMax_.y - anchorMin_.y) * p.height};
  Touch();
}

void RectTransform::SetLocalRotation(float degrees) { rotationZ_ = degrees; Touch(); }
void RectTransform::SetLocalScale(Vec3 s) { scale_ = s; Touch(); }

RectTransform* RectTransform::ParentTransform() const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
  return Of(go->parent());
}

// The origin of the result is the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
Rect RectTransform::RectIn(const Rect& p) const {
  float w = (anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Takes the point at the pivot's fraction between the two anchors, then adds the offset. In a
// parent running from -200 to 200, anchors 0.25 and 0.75 lie at -100 and 100; pivot 0.5 gives 0
// plus anchoredPosition.
Vec2 RectTransform::PivotPointIn(const Rect& p) const {
  Vec2 amin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vec2 amax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return {amin.x + (amax.x - amin.x) * pivot_.x + anchoredPosition_.x,
          amin.y + (amax.y - amin.y) * pivot_.y + anchoredPosition_.y};
}

Rect RectTransform::parentRect() const {
  if (RectTransform* p = ParentTransform()) return p->rect();
  return CanvasRect();
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vec3 RectTransform::localPosition() const {
  Vec2 p = PivotPointIn(parentRect());
  return {p.x, p.y, posZ_};
}

void RectTransform::SetLocalPosition(Vec3 target) {
  Vec2 now = PivotPointIn(parentRect());
  // The offset enters PivotPointIn unscaled, so adding the missing distance lands exactly on the
  // target and leaves the anchors as they are.
  anchoredPosition_ = anchoredPosition_ + (target.xy() - now);
  posZ_ = target.z;
  Touch();
}

Affine2D RectTransform::LocalMatrix() const {
  return Affine2D::TRS(PivotPointIn(parentRect()), rotationZ_, {scale_.x, scale_.y});
}

Affine2D RectTransform::MatrixIn(const Affine2D& parentWorld, const Rect& p) const {
  return parentWorld * Affine2D::TRS(PivotPointIn(p), rotationZ_, {scale_.x, scale_.y});
}

Affine2D RectTransform::LocalToWorld() const {
  // Walk up through RectTransforms; a chain ends at the canvas.
  RectTransform* p = ParentTransform();
  if (!p) return LocalMatrix();
  // The parent's matrix stands on the left, so a point passes through the local transform first.
  return p->LocalToWorld() * LocalMatrix();
}

Vec3 RectTransform::position() const {
  Vec2 w = LocalToWorld().Apply({0, 0});
  // The local origin is the pivot, so this is the pivot's place on the canvas. The z is this
  // object's own; parents' z is not added.
  return {w.x, w.y, posZ_};
}

void RectTransform::SetPosition(Vec3 world) {
  RectTransform* p = ParentTransform();
  Vec2 local = p ? p->WorldToLocal().Apply(world.xy()) : world.xy();
  SetLocalPosition({local.x, local.y, world.z});
}

float RectTransform::worldRotation() const {
  float r = 0;
  for (const RectTransform* t = this; t; t = t->ParentTransform()) r += t->rotationZ_;
  return r;
}

Vec2 RectTransform::lossyScale() const {
  Vec2 s{1, 1};
  // Multiplies the scales per axis and leaves rotation out of account.
  for (const RectTransform* t = this; t; t = t->ParentTransform()) s = s * Vec2{t->scale_.x, t->scale_.y};
  return s;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Affine2D m = LocalToWorld();
  Rect r = rect();
  // Bottom-left, top-left, top-right, bottom-right in local terms, before any rotation.
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::CanvasRectOf() const { return BoundsOf(LocalToWorld(), rect()); }

Vec2 RectTransform::WorldCenter() const { return LocalToWorld().Apply(rect().center()); }

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
  Affine2D m = LocalToWorld();
  // A scale of 0 on either axis flattens the rectangle and leaves no inverse, so it contains no
  // point.
  if (m.Determinant() == 0) return false;
  return rect().Contains(m.Inverse().Apply(p));
}

// Copies the layout values one by one, so a new field has to be added here to survive cloning.
std::unique_ptr<Component> RectTransform::Clone() const {
  auto c = std::make_unique<RectTransform>();
  c->anchorMin_ = anchorMin_;
  c->anchorMax_ = anchorMax_;
  c->pivot_ = pivot_;
  c->sizeDelta_ = sizeDelta_;
  c->anchoredPosition_ = anchoredPosition_;
  c->posZ_ = posZ_;
  c->rotationZ_ = rotationZ_;
  c->scale_ = scale_;
  return c;
}

}  // namespace bw
