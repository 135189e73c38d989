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
#include "engine/ui/WidgetFields.h"

namespace bw {

class Canvas : public WithFields<Canvas, Component> {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  // A canvas on a root object (or one with no canvas above it) always sorts.
  bool isRootCanvas() const;
  static auto Fields() {
    return FieldList(Field("overrideSorting", &Canvas::overrideSorting_), Field("sortingOrder", &Canvas::sortingOrder_));
  }

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
};

class CanvasGroup : public WithFields<CanvasGroup, Component> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }
  static auto Fields() {
    return FieldList(Field("alpha", &CanvasGroup::alpha_), Field("interactable", &CanvasGroup::interactable_),
                     Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_),
                     Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_));
  }
  void FieldsChanged() { SetAlpha(alpha_); }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

class RectMask2D : public WithFields<RectMask2D, Component> {
 public:
  static auto Fields() { return FieldList(); }
};

class Mask : public WithFields<Mask, Component> {
 public:
  bool showMaskGraphic() const { return show_; }
  void SetShowMaskGraphic(bool on) { show_ = on; }
  static auto Fields() { return FieldList(Field("showMaskGraphic", &Mask::show_)); }

 private:
  bool show_ = true;
};

class GraphicRaycaster : public WithFields<GraphicRaycaster, Component> {
 public:
  static auto Fields() { return FieldList(); }
};

// Whether the subtree allows interaction (no non-interactable canvas
// group above, up to one that ignores its parents).
bool GroupsAllowInteraction(const GameObject* go);

}  // namespace bw
