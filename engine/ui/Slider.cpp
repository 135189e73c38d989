/*
 * Converts values to anchor positions for a slider and a scrollbar, and pointer positions back to
 * values. A new value passes through Set, which limits and rounds it, moves the visuals and then
 * raises onValueChanged. Pointer input starts as a world point, becomes a 0..1 fraction of the
 * track, is flipped for reversed directions and ends in the same Set. Placing and reading must
 * therefore treat reversal alike, or the handle would run away from the pointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {
bool Vertical(SlideDirection d) { return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom; }
bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

// Fraction along the axis of a point within a rect transform's rectangle.
float Fraction(RectTransform* area, Vec2 world, bool vertical) {
  if (!area) return 0;
  Rect r = area->rect();
  Vec2 local = area->WorldToLocal().Apply(world);
  float len = vertical ? r.height : r.width;
  // An area with no length has no meaningful fraction, and dividing by it must be avoided.
  if (len <= 0) return 0;
  return std::clamp(vertical ? (local.y - r.y) / len : (local.x - r.x) / len, 0.0f, 1.0f);
}

void PlaceAlong(RectTransform* rt, bool vertical, bool reversed, float a, float b) {
  if (!rt) return;
  Vec2 mn = rt->anchorMin(), mx = rt->anchorMax();
  // Mirrors the span for reversed directions: 0 to 0.25 becomes 0.75 to 1.
  float lo = reversed ? 1 - b : a, hi = reversed ? 1 - a : b;
  if (vertical) {
    mn.y = lo;
    mx.y = hi;
  } else {
    mn.x = lo;
    mx.x = hi;
  }
  if (mn == rt->anchorMin() && mx == rt->anchorMax()) return;
  rt->SetAnchors(mn, mx);
}
}  // namespace

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  // The range may be given backwards, but std::clamp needs its bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  // An equal value still needs placing, since the range may have moved: at value 5, raising the
  // maximum from 10 to 20 shifts the fraction from 0.5 to 0.25.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  bool vert = Vertical(dir_), rev = Reversed(dir_);
  float n = normalizedValue();
  PlaceAlong(fill_.Get(), vert, rev, 0, n);
  // Both anchors meet at one point, so they give the handle a position but no length along the
  // axis.
  PlaceAlong(handle_.Get(), vert, rev, n, n);
}

void Slider::SetFromPointer(Vec2 p) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handle_.Get()) area = h->parentTransform();
  if (!area)
    if (RectTransform* f = fill_.Get()) area = f->parentTransform();
  if (!area) area = RectTransform::Of(gameObject());
  float f = Fraction(area, p, Vertical(dir_));
  if (Reversed(dir_)) f = 1 - f;
  SetNormalizedValue(f);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

// Scrollbar -------------------------------------------------------------------

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. The test also keeps the divisor above zero.
  if (steps_ > 1) v = std::round(v * (steps_ - 1)) / float(steps_ - 1);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  bool vert = dir_ == Direction::BottomToTop || dir_ == Direction::TopToBottom;
  bool rev = dir_ == Direction::RightToLeft || dir_ == Direction::TopToBottom;
  // The handle's start travels only over the space it leaves free: size 0.2 and value 0.5 cover
  // 0.4 to 0.6, and value 1 ends at the track's end.
  float start = value_ * (1 - size_);
  PlaceAlong(handle_.Get(), vert, rev, start, start + size_);
}

float Scrollbar::ValueAt(Vec2 p) const {
  RectTransform* h = handle_.Get();
  RectTransform* area = h ? h->parentTransform() : RectTransform::Of(gameObject());
  bool vert = dir_ == Direction::BottomToTop || dir_ == Direction::TopToBottom;
  bool rev = dir_ == Direction::RightToLeft || dir_ == Direction::TopToBottom;
  float f = Fraction(area, p, vert) - grabOffset_;
  if (rev) f = 1 - f;
  float room = 1 - size_;
  if (room <= 0) return 0;
  // Inverse of the placing, with the handle's centre at the pointer. Results outside 0..1 are left
  // for Set to clamp.
  return (f - size_ / 2) / room;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  grabOffset_ = 0;
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

}  // namespace bw
