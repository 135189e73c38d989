/*
 * Declares a scroll view driven by pointer events and a per-frame LateUpdate. The handlers set
 * position and drag state, and LateUpdate derives velocity from the motion and plays out inertia
 * and edge springs. Content, viewport and scrollbars are held weakly, so each use has to cope with
 * their being gone. Fields can be filled directly by the field system, after which FieldsChanged
 * connects the scrollbars.
 */
#pragma once
// A scrolling view: dragging moves `content` inside `viewport` (this object
// when none) along the allowed axes, with elastic or clamped edges and
// inertia. normalizedPosition is 0..1 per axis (0 = left / bottom).
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace bw {

class ScrollRect : public WithFields<ScrollRect, Component>, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  // Unrestricted has no edges, Elastic lets content overrun and springs it back, Clamped stops it
  // at the edge.
  enum class MovementType { Unrestricted, Elastic, Clamped };
  // Carries the normalized position, raised after the content has moved.
  UiEvent<Vec2> onValueChanged;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  Scrollbar* horizontalScrollbar() const { return hbar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* s);
  Scrollbar* verticalScrollbar() const { return vbar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* s);

  // Goes outside 0..1 while elastic content is pulled past an edge. A vertical list at its top
  // reads y = 1.
  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  // Sets x, then y; each axis that moves raises its own onValueChanged and clears the velocity.
  void SetNormalizedPosition(Vec2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
  Vec2 velocity() const { return velocity_; }
  // Local units per second; LateUpdate uses it when no drag is running.
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  // Content and view bounds in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  // Listed in the order of MovementType's enumerators; keep the two in step.
  static constexpr const char* kMovementNames[] = {"Unrestricted", "Elastic", "Clamped"};
  static auto Fields() {
    return FieldList(Field("content", &ScrollRect::content_), Field("viewport", &ScrollRect::viewport_),
                     Field("horizontal", &ScrollRect::horizontal_), Field("vertical", &ScrollRect::vertical_),
                     Field("movementType", &ScrollRect::movementType_, EnumNames<MovementType>{kMovementNames}),
                     Field("inertia", &ScrollRect::inertia_), Field("elasticity", &ScrollRect::elasticity_),
                     Field("decelerationRate", &ScrollRect::decelerationRate_),
                     Field("scrollSensitivity", &ScrollRect::scrollSensitivity_),
                     Field("horizontalScrollbar", &ScrollRect::hbar_), Field("verticalScrollbar", &ScrollRect::vbar_));
  }
  // Listens to the scrollbars.
  void FieldsChanged() {
    // Setting the same bar again attaches the listener, which a direct write to hbar_ doesn't do.
    SetHorizontalScrollbar(hbar_.Get());
    SetVerticalScrollbar(vbar_.Get());
  }

 protected:
  void LateUpdate() override;

 private:
  Vec2 CalculateOffset(Vec2 delta) const;
  void MoveContent(Vec2 anchored);
  void SetNormalized(float v, int axis);
  void UpdateScrollbars();
  bool LocalPoint(Vec2 world, Vec2& out) const;

  Weak<RectTransform> content_, viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  // Smoothing time of the spring back, in seconds; smaller is stiffer.
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate_ = 0.135f;
  // Distance moved per unit of wheel delta.
  float scrollSensitivity_ = 20;
  Weak<Scrollbar> hbar_, vbar_;
  Vec2 velocity_;
  bool dragging_ = false;
  // Pointer (viewport local) and content position when the drag began; OnDrag works from this
  // pair.
  Vec2 pointerStart_, contentStart_;
  Vec2 prevPosition_;
  // False until the first LateUpdate with content, so no speed is taken from an unset
  // prevPosition_.
  bool havePrev_ = false;
  // Set while UpdateScrollbars writes to the bars, so their listeners don't move the content in
  // return.
  bool updatingBars_ = false;
};

}  // namespace bw
