#pragma once
// One walk of the UI: every drawn graphic in draw order (back to front),
// with its placement, group alpha, clip rectangle and hit flags. The
// renderer draws it front to back and the event system hit-tests it back to
// front, so both agree on what is on top.
//
// What counts as UI: every root object with a RectTransform, and all of its
// active descendants (objects without a RectTransform pass their parent's
// placement through). Before the walk, layout groups and size fitters run.
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace bw {

// Something that lays out its children (or itself) before drawing.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  // Called children first, so a parent sees its children's final sizes.
  virtual void DoLayout() = 0;
  // Controllers that size their own object run before the ones that place
  // children on the same object.
  virtual bool SizesSelf() const { return false; }
};

struct UiNode {
  GameObject* object = nullptr;
  const Graphic* graphic = nullptr;
  DrawState state;
  bool clipped = false;
  Rect clip;  // canvas coordinates, when clipped
  bool draw = true;           // false for a mask that hides its own graphic
  bool raycastBlocked = false;  // a canvas group above blocks hits
};

class UiTree {
 public:
  // Lays out and walks every UI root of the world. The layout runs once a
  // frame, and again within the frame only after a tree, a RectTransform or
  // a text changed: the event system and the renderer share it.
  void Build(const World& world, bool layout = true);
  // Walks one subtree only, as if it were a root.
  void BuildFrom(GameObject* root, bool layout = true);
  const std::vector<UiNode>& nodes() const { return nodes_; }

  // Topmost raycast target under the canvas point, or null.
  GameObject* Raycast(Vec2 p) const;
  // All raycast targets under the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 p) const;
  static bool Hits(const UiNode& n, Vec2 p);

  static void RunLayout(GameObject* root);
  // Lays out every UI root of the world unless nothing changed since its
  // last layout in this frame; true when it ran.
  static bool LayoutWorld(const World& world);

 private:
  struct Batch {
    int order;
    size_t seq;
    std::vector<UiNode> nodes;
  };
  struct Ctx {
    Affine2D matrix;
    Rect rect;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool blocked = false;
    size_t batch = 0;
  };
  void Walk(GameObject* go, Ctx ctx);
  void Finish();

  std::vector<Batch> batches_;
  std::vector<UiNode> nodes_;
};

}  // namespace bw
