/*
 * Moves the content by drag, wheel, inertia and scrollbars, measuring everything in the viewport's
 * local space. CalculateOffset is the shared edge test: it returns the correction that would bring
 * the content back over the view, which dragging softens, clamping applies whole and LateUpdate
 * eases in over several frames. Pointer and inertia moves end in MoveContent, which honours the
 * locked axes, syncs the scrollbars and raises onValueChanged. Scrollbars come in through
 * SetNormalized instead, with updatingBars_ breaking the loop between the two.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Slider.h"

namespace bw {
namespace {
// Turns an overrun into a smaller one that approaches viewSize but never reaches it, keeping the
// sign: 200 in a view of 1000 gives (1 - 1 / 1.11) * 1000, about 99.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching >= 0 ? 1.0f : -1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // On reaching or passing the target it lands there exactly and velocity becomes 0, so the spring
  // doesn't swing back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return RectTransform::Of(gameObject());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  hbar_ = s;
  if (s) s->onValueChanged.AddListener([this](float v) { if (!updatingBars_) SetNormalized(v, 0); }, this);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  vbar_ = s;
  if (s) s->onValueChanged.AddListener([this](float v) { if (!updatingBars_) SetNormalized(v, 1); }, this);
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = viewport();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content_.Get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  // Content local to canvas, then canvas to viewport local.
  Rect b = BoundsOf(v->WorldToLocal() * c->LocalToWorld(), c->rect());
  // Content smaller than the view stays where its pivot puts it.
  Rect view = ViewBounds();
  Vec2 pivot = c->pivot();
  float ex = view.width - b.width, ey = view.height - b.height;
  // Widens small content to the view's size, so it doesn't count as leaving a gap. Content 300
  // high in a view of 800 with pivot y 1 grows 500 downward and its top stays put.
  if (ex > 0) {
    b.x -= ex * pivot.x;
    b.width += ex;
  }
  if (ey > 0) {
    b.y -= ey * pivot.y;
    b.height += ey;
  }
  return b;
}

// The delta is a move not yet made, so callers can test a position before applying it. If the
// content's top would end 50 below the view's top, off.y is 50.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 off;
  if (movementType_ == MovementType::Unrestricted) return off;
  Rect c = ContentBounds(), v = ViewBounds();
  float minX = c.xMin() + delta.x, maxX = c.xMax() + delta.x;
  float minY = c.yMin() + delta.y, maxY = c.yMax() + delta.y;
  if (horizontal_) {
    if (minX > v.xMin()) off.x = v.xMin() - minX;
    else if (maxX < v.xMax()) off.x = v.xMax() - maxX;
  }
  if (vertical_) {
    if (maxY < v.yMax()) off.y = v.yMax() - maxY;
    else if (minY > v.yMin()) off.y = v.yMin() - minY;
  }
  return off;
}

// Returns early when nothing moves, so onValueChanged reports real moves only; listeners already
// see the new position.
void ScrollRect::MoveContent(Vec2 anchored) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal_) anchored.x = now.x;
  if (!vertical_) anchored.y = now.y;
  if (anchored == now) return;
  c->SetAnchoredPosition(anchored);
  UpdateScrollbars();
  onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPoint(Vec2 world, Vec2& out) const {
  RectTransform* v = viewport();
  if (!v) return false;
  out = v->WorldToLocal().Apply(world);
  return true;
}

// Stops gliding content before a drag starts.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content_) return;
  if (!LocalPoint(e.position, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content_) return;
  Vec2 local;
  if (!LocalPoint(e.position, local)) return;
  // Measured from the drag's start, not the last event, so the content stays tied to the pointer
  // after being held at an edge.
  Vec2 delta = local - pointerStart_;
  Vec2 pos = contentStart_ + delta;
  Vec2 off = CalculateOffset(pos - content_->anchoredPosition());
  pos = pos + off;
  if (movementType_ == MovementType::Elastic) {
    Rect v = ViewBounds();
    // pos is at the edge by now; subtracting the softened correction lets it overrun. Pulled 200
    // too far right in a view of 1000, off.x is -200 and the content rests about 99 past the edge.
    if (off.x != 0) pos.x -= RubberDelta(off.x, v.width);
    if (off.y != 0) pos.y -= RubberDelta(off.y, v.height);
  }
  MoveContent(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content_) return;
  Vec2 d = e.scrollDelta;
  d.y = -d.y;
  // A single-axis view takes the stronger wheel component, so a sideways wheel still scrolls a
  // vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0;
  }
  Vec2 pos = content_->anchoredPosition() + d * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped) pos = pos + CalculateOffset(pos - content_->anchoredPosition());
  MoveContent(pos);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  float dt = static_cast<float>(world().clock().UnscaledDeltaTime());
  Vec2 off = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (off.x != 0 || off.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis ? pos.y : pos.x;
      float& v = axis ? velocity_.y : velocity_.x;
      float o = axis ? off.y : off.x;
      if (movementType_ == MovementType::Elastic && o != 0) {
        // The spring starts from the current velocity, so a flick carries past the edge before it
        // returns.
        float speed = v;
        p = SmoothDamp(p, p + o, speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        v = speed;
      } else if (inertia_) {
        // Raising to dt makes the decay independent of frame rate: at 0.135, 13.5% of the speed is
        // left after one second.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      Vec2 o2 = CalculateOffset(pos - c->anchoredPosition());
      pos = pos + o2;
    }
    MoveContent(pos);
  }
  if (dragging_ && inertia_ && dt > 0) {
    Vec2 now = c->anchoredPosition();
    if (havePrev_) {
      Vec2 v = (now - prevPosition_) * (1.0f / dt);
      // Blends towards the latest drag speed, smoothing out jitter: the weight is about 0.17 at 60
      // frames a second and 1 from 0.1 s up. The result drives the glide after release.
      velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    }
  }
  // Stored on idle frames too, so a drag's first sample covers one frame of motion.
  prevPosition_ = c->anchoredPosition();
  havePrev_ = true;
  // Also catches content moved or resized without MoveContent, as RecycleList does.
  UpdateScrollbars();
}

float ScrollRect::horizontalNormalizedPosition() const {
  Rect c = ContentBounds(), v = ViewBounds();
  // Nothing is hidden here, so the division below would be by about zero; the answer is one end or
  // the other.
  if (c.width <= v.width + 0.001f) return v.xMin() > c.xMin() ? 1.0f : 0.0f;
  return (v.xMin() - c.xMin()) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  Rect c = ContentBounds(), v = ViewBounds();
  if (c.height <= v.height + 0.001f) return v.yMin() > c.yMin() ? 1.0f : 0.0f;
  return (v.yMin() - c.yMin()) / (c.height - v.height);
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  SetNormalized(n.x, 0);
  SetNormalized(n.y, 1);
}

// Inverse of the normalized getters: with 400 hidden and the view starting at 0, value 0.25 puts
// the content's low edge at -100. It bypasses MoveContent, so it also works on a locked axis, and
// value isn't clamped.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Rect cb = ContentBounds(), v = ViewBounds();
  float hidden = axis ? cb.height - v.height : cb.width - v.width;
  float contentMin = axis ? cb.yMin() : cb.xMin();
  float viewMin = axis ? v.yMin() : v.xMin();
  float wantedMin = viewMin - value * hidden;
  float delta = wantedMin - contentMin;
  if (std::fabs(delta) < 0.01f) return;
  Vec2 pos = c->anchoredPosition();
  if (axis) pos.y += delta; else pos.x += delta;
  c->SetAnchoredPosition(pos);
  velocity_ = {0, 0};
  UpdateScrollbars();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
  updatingBars_ = true;
  Rect c = ContentBounds(), v = ViewBounds();
  if (Scrollbar* h = hbar_.Get()) {
    // The handle shows the visible share: a view of 500 over content of 2000 gives 0.25.
    h->SetSize(c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f);
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* s = vbar_.Get()) {
    s->SetSize(c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
    s->SetValueWithoutNotify(verticalNormalizedPosition());
  }
  updatingBars_ = false;
}

}  // namespace bw
