#pragma once
// Drawing order and group effects.
//
// Canvas: a root canvas, or a nested one that with overrideSorting set draws
// (and takes hits) by its own sortingOrder: canvases draw in ascending order,
// ties in tree order, and the objects of one canvas in tree order (the last
// child on top).
// CanvasGroup: multiplies the alpha of everything below it, and can make the
// subtree non-interactable or transparent to hits.
// RectMask2D / Mask: children are clipped to this object's rectangle.
// GraphicRaycaster: kept for screens that add one next to a sorting canvas;
// hits follow the canvas order with or without it.
#include <memory>

#include "engine/core/GameObject.h"

namespace bw {

class Canvas : public Component {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  // A canvas on a root object (or one with no canvas above it) always sorts.
  bool isRootCanvas() const;
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<Canvas>();
    c->overrideSorting_ = overrideSorting_;
    c->sortingOrder_ = sortingOrder_;
    return c;
  }

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
};

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<CanvasGroup>();
    c->alpha_ = alpha_;
    c->interactable_ = interactable_;
    c->blocksRaycasts_ = blocksRaycasts_;
    c->ignoreParentGroups_ = ignoreParentGroups_;
    return c;
  }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

class RectMask2D : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(); }
};

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return show_; }
  void SetShowMaskGraphic(bool on) { show_ = on; }
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<Mask>();
    c->show_ = show_;
    return c;
  }

 private:
  bool show_ = true;
};

class GraphicRaycaster : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(); }
};

// Whether the subtree allows interaction (no non-interactable canvas
// group above, up to one that ignores its parents).
bool GroupsAllowInteraction(const GameObject* go);

}  // namespace bw
