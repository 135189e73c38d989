#pragma once
// The placement of a UI object on the canvas.
//
// Coordinates: the reference canvas is 1080 x 1920 with its origin at the
// bottom-left corner and y pointing UP. "World" positions of UI objects are
// points of that canvas. A RectTransform whose parent has none (a root, or a
// child of a plain object) is laid out inside the whole canvas rectangle.
//
// Layout of one object inside its parent's rectangle P (local to the
// parent's pivot):
//   anchor rectangle  A = [P.min + anchorMin * P.size, P.min + anchorMax * P.size]
//   own size          S = A.size + sizeDelta
//   pivot point       A.min + A.size * pivot + anchoredPosition   (the local position)
//   own rectangle     [-pivot * S, (1 - pivot) * S] around the pivot
// Local rotation (degrees about z, counter-clockwise) and scale apply about
// the pivot; world = parent world * translate(local position) * rotate * scale.
#include <typeinfo>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"

namespace bw {

class RectTransform final : public Component {
 public:
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;
  static constexpr Rect CanvasRect() { return {0, 0, kCanvasWidth, kCanvasHeight}; }

  enum class Axis { Horizontal, Vertical };

  // The object's RectTransform, or null.
  // A type check per component (the class is final), not a chain of casts:
  // layout and drawing ask this of every object every frame.
  static RectTransform* Of(const GameObject* go) {
    if (!go) return nullptr;
    for (size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
      Component* c = go->ComponentAt(i);
      if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
    }
    return nullptr;
  }
  // The object's RectTransform, added when it has none.
  static RectTransform* Ensure(GameObject* go);

  // Anchors and pivot, as fractions of the parent's / own rectangle.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  // Changes the pivot; the rectangle moves (as anchoredPosition stays).
  void SetPivot(Vec2 v);

  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  // Size of the own rectangle along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Own rectangle size (both axes).
  Vec2 size() const {
    // With anchors together the size is the size delta, whatever the parent.
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return rect().size();
  }
  void SetSize(Vec2 size);

  // Pivot relative to the parent's pivot, in the parent's local units (z is
  // kept but has no effect on drawing).
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  // Degrees about z, counter-clockwise on the canvas.
  float localRotation() const { return rotationZ_; }
  void SetLocalRotation(float degrees);
  Vec3 localEulerAngles() const { return {0, 0, rotationZ_}; }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(e.z); }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s);

  // World (canvas) position of the pivot; setting it moves the object so
  // that its pivot lands there.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // Sum of rotations up the chain (degrees).
  float worldRotation() const;
  Vec2 lossyScale() const;

  // Own rectangle relative to the pivot, in local units.
  Rect rect() const;
  // The parent's rectangle this object is laid out in (the canvas for a
  // root), local to the parent's pivot.
  Rect parentRect() const;
  // The parent object's RectTransform, or null.
  RectTransform* parentTransform() const { return ParentTransform(); }

  Affine2D LocalMatrix() const;     // own local -> parent local
  Affine2D LocalToWorld() const;    // own local -> canvas
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }

  // Corners on the canvas: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners, in canvas coordinates.
  Rect CanvasRectOf() const;
  Vec2 WorldCenter() const;
  bool ContainsWorldPoint(Vec2 p) const;

  // Bumped by every change of any RectTransform (and of anything else a
  // layout measures); layout and caches compare it.
  static uint64_t Revision() { return revision_; }
  static void Touch() { ++revision_; }

  // Layout with an explicit parent rectangle and parent matrix; used by the
  // top-down walks of the renderer and the hit tester.
  Affine2D MatrixIn(const Affine2D& parentWorld, const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;

  std::unique_ptr<Component> Clone() const override;

 private:
  RectTransform* ParentTransform() const;
  Vec2 PivotPointIn(const Rect& parentRect) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{0, 0};
  float posZ_ = 0;
  float rotationZ_ = 0;
  Vec3 scale_{1, 1, 1};

  static inline uint64_t revision_ = 1;
};

}  // namespace bw
