/*
 * Builds drivers for UI properties and hands them to Tweens, which calls Begin once, when the
 * delay is over, and then Apply for each step. Whole values use ValueDriver, single axes
 * AxisDriver, and punches and shakes add a computed offset to the value read in Begin. A null
 * target gives an inert handle. Widgets and transforms own their tweens, which keeps the raw
 * pointers captured by getters and setters valid; targets known by interface get their owner from
 * OwnerOf and, where needed, a link from LinkTarget.
 */
#include "engine/anim/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bw {
namespace {

// One axis of a 3D value; the other axes are read fresh on every step, so
// that another tween may drive them meanwhile.
class AxisDriver : public TweenDriver {
 public:
  AxisDriver(std::function<Vec3()> get, std::function<void(const Vec3&)> set, int axis, float end)
      : get_(std::move(get)), set_(std::move(set)), axis_(axis), end_(end) {}
  void Begin() override { start_ = Pick(get_()); }
  void Apply(float eased, int loop) override {
    // With a MoveX and a MoveY running together, each one picks up the other's latest value here
    // and writes it back unchanged.
    Vec3 v = get_();
    float x = LerpUnclamped(start_, end_, static_cast<float>(loop) + eased);
    (axis_ == 0 ? v.x : axis_ == 1 ? v.y : v.z) = x;
    set_(v);
  }

 private:
  float Pick(Vec3 v) const { return axis_ == 0 ? v.x : axis_ == 1 ? v.y : v.z; }
  std::function<Vec3()> get_;
  std::function<void(const Vec3&)> set_;
  int axis_;
  float end_;
  float start_ = 0;
};

// Sets start plus punch times the curve. The offset is added to the stored start and not to the
// current value, so steps don't pile up. The loop number is ignored, so incremental loops repeat
// the same punch.
class PunchDriver : public TweenDriver {
 public:
  PunchDriver(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 punch, int vibrato,
              float elasticity)
      : get_(std::move(get)), set_(std::move(set)), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}
  void Begin() override { start_ = get_(); }
  void Apply(float eased, int) override { set_(start_ + punch_ * PunchCurve(eased, vibrato_, elasticity_)); }

 private:
  std::function<Vec3()> get_;
  std::function<void(const Vec3&)> set_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  Vec3 start_;
};

// Draws its whole path in Begin as a table of angle offsets; Apply just interpolates in it, so the
// shake does not depend on the frame rate.
class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(RectTransform* rt, float strength, int swings, float randomness, int32_t seed)
      : rt_(rt), strength_(strength), swings_(std::max(1, swings)), randomness_(randomness), seed_(seed) {}
  void Begin() override {
    start_ = rt_->localRotation();
    // Offsets at evenly spaced points: 0 at both ends, swings in between
    // that alternate sides (or keep one, by chance) and fade out.
    offsets_.assign(static_cast<size_t>(swings_) + 1, 0.0f);
    World* w = World::Current();
    std::unique_ptr<Rng> rng = w ? w->random().Make(seed_) : RandomFacility().Make(seed_);
    // The chance that a swing stays on its side, at most one half: randomness 90 gives 0.25, 180
    // gives 0.5, and 0 makes the swings alternate strictly.
    float keepSide = std::clamp(randomness_, 0.0f, 180.0f) / 360.0f;
    float side = 1;
    // The first and last entries stay 0, so the shake starts and ends on the start angle.
    for (int k = 1; k < swings_; ++k) {
      if (rng->Next01() >= keepSide) side = -side;
      // With 4 swings the fade is 1, 0.75 and 0.5 for k = 1 to 3. At strength 10 the second offset
      // is then between 3.75 and 7.5 degrees, since size runs from 0.5 to 1.
      float fade = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings_);
      float size = 0.5f + 0.5f * static_cast<float>(rng->Next01());
      offsets_[static_cast<size_t>(k)] = side * strength_ * fade * size;
    }
  }
  void Apply(float eased, int) override {
    // Clamped because an overshooting curve would index outside the table. With 4 swings, eased
    // 0.4 gives pos 1.6: 60% of the way from offset 1 to offset 2.
    float pos = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(swings_);
    // At eased 1, pos equals swings_; holding k one lower keeps k + 1 inside the table, and f = 1
    // then picks the final 0.
    size_t k = std::min(static_cast<size_t>(pos), static_cast<size_t>(swings_ - 1));
    float f = pos - static_cast<float>(k);
    rt_->SetLocalRotation(start_ + LerpUnclamped(offsets_[k], offsets_[k + 1], f));
  }

 private:
  RectTransform* rt_;
  float strength_;
  int swings_;
  float randomness_;
  int32_t seed_;
  float start_ = 0;
  std::vector<float> offsets_;
};

// Counts up with each shake, so shakes started one after another get different seeds.
int32_t g_shakeSeed = 0x5eed;

// Getter and setter pairs of a RectTransform; the transform owns the tween,
// so the captured pointer is alive whenever they run.
std::function<Vec3()> WorldGet(RectTransform* rt) {
  return [rt] { return rt->position(); };
}
std::function<void(const Vec3&)> WorldSet(RectTransform* rt) {
  return [rt](const Vec3& v) { rt->SetPosition(v); };
}
std::function<Vec3()> LocalGet(RectTransform* rt) {
  return [rt] { return rt->localPosition(); };
}
std::function<void(const Vec3&)> LocalSet(RectTransform* rt) {
  return [rt](const Vec3& v) { rt->SetLocalPosition(v); };
}
std::function<Vec3()> ScaleGet(RectTransform* rt) {
  return [rt] { return rt->localScale(); };
}
std::function<void(const Vec3&)> ScaleSet(RectTransform* rt) {
  return [rt](const Vec3& v) { rt->SetLocalScale(v); };
}

// A given owner wins over the target itself. The error is logged just for a real target without
// any owner; a null target passes silently and the callers turn it away.
const Object* OwnerOf(const void* target, const Object* given, const Object* asObject) {
  if (given) return given;
  if (!asObject && target) Log::Error("fade refused: its target is no engine object and no owner was given");
  return asObject;
}

// A fade owned by someone else still dies with a target that is an Object.
Tween LinkTarget(Tween t, const Object* owner, IAlphaTarget* target) {
  const Object* asObject = dynamic_cast<const Object*>(target);
  // A tween has one link, so a later SetLink on the returned handle replaces this one.
  if (asObject && asObject != owner) t.SetLink(asObject);
  return t;
}

// A move of the world or local position: every axis (axis -1) or one.
Tween Position(RectTransform* rt, bool local, int axis, Vec3 to, float duration) {
  if (!rt) return {};
  auto get = local ? LocalGet(rt) : WorldGet(rt);
  auto set = local ? LocalSet(rt) : WorldSet(rt);
  if (axis < 0) return Tweens::Start(rt, duration, std::make_unique<ValueDriver<Vec3>>(get, set, to));
  // Only the chosen axis of `to` is read; the zeros that MoveX and its siblings pass for the
  // others are never applied.
  float end = axis == 0 ? to.x : axis == 1 ? to.y : to.z;
  return Tweens::Start(rt, duration, std::make_unique<AxisDriver>(get, set, axis, end));
}

}  // namespace

Tween UiTweens::Move(RectTransform* rt, Vec3 to, float duration) { return Position(rt, false, -1, to, duration); }
Tween UiTweens::MoveX(RectTransform* rt, float x, float duration) { return Position(rt, false, 0, {x, 0, 0}, duration); }
Tween UiTweens::MoveY(RectTransform* rt, float y, float duration) { return Position(rt, false, 1, {0, y, 0}, duration); }
Tween UiTweens::MoveLocal(RectTransform* rt, Vec3 to, float duration) { return Position(rt, true, -1, to, duration); }
Tween UiTweens::MoveLocalX(RectTransform* rt, float x, float duration) {
  return Position(rt, true, 0, {x, 0, 0}, duration);
}
Tween UiTweens::MoveLocalY(RectTransform* rt, float y, float duration) {
  return Position(rt, true, 1, {0, y, 0}, duration);
}

Tween UiTweens::MoveAnchored(RectTransform* rt, Vec2 to, float duration) {
  if (!rt) return {};
  return Tweens::To<Vec2>(
      rt, [rt] { return rt->anchoredPosition(); }, [rt](const Vec2& v) { rt->SetAnchoredPosition(v); }, to,
      duration);
}

Tween UiTweens::Scale(RectTransform* rt, Vec3 to, float duration) {
  if (!rt) return {};
  return Tweens::Start(rt, duration, std::make_unique<ValueDriver<Vec3>>(ScaleGet(rt), ScaleSet(rt), to));
}

// Plain interpolation of the number, with no shortest way round: from 350 to 10 it turns back
// through 340 degrees.
Tween UiTweens::Rotate(RectTransform* rt, float degrees, float duration) {
  if (!rt) return {};
  return Tweens::To<float>(
      rt, [rt] { return rt->localRotation(); }, [rt](const float& v) { rt->SetLocalRotation(v); }, degrees,
      duration);
}

Tween UiTweens::PunchScale(RectTransform* rt, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!rt) return {};
  // PunchCurve shapes the motion from plain progress, so the default easing is replaced; otherwise
  // it would distort the timing of the swings.
  return Tweens::Start(rt, duration,
                       std::make_unique<PunchDriver>(ScaleGet(rt), ScaleSet(rt), punch, vibrato, elasticity))
      .SetEase(Ease::Linear);
}

Tween UiTweens::PunchPosition(RectTransform* rt, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!rt) return {};
  return Tweens::Start(rt, duration,
                       std::make_unique<PunchDriver>(LocalGet(rt), LocalSet(rt), punch, vibrato, elasticity))
      .SetEase(Ease::Linear);
}

Tween UiTweens::ShakeRotation(RectTransform* rt, Vec3 strength, float duration, int vibrato, float randomness) {
  if (!rt) return {};
  // Vibrato 10 over 0.5 seconds gives 5 swings. At least two are needed, because with one the
  // table holds nothing but its two zero ends.
  int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  return Tweens::Start(rt, duration, std::make_unique<ShakeDriver>(rt, strength.z, swings, randomness, g_shakeSeed++))
      .SetEase(Ease::Linear);
}

Tween UiTweens::Fade(Graphic* g, float to, float duration) {
  if (!g) return {};
  return Tweens::To<float>(
      g, [g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to, duration);
}

// All four channels are interpolated, so a Fade running on the same graphic would compete for the
// alpha.
Tween UiTweens::FadeColor(Graphic* g, Color to, float duration) {
  if (!g) return {};
  return Tweens::To<Color>(
      g, [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, to, duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
  if (!group) return {};
  return Tweens::To<float>(
      group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, to, duration);
}

Tween UiTweens::Fade(IAlphaTarget* target, float to, float duration, const Object* owner) {
  // The cast gives null for a null target, so it can come before the null check on the next line.
  const Object* o = OwnerOf(target, owner, dynamic_cast<const Object*>(target));
  if (!target || !o) return {};
  Tween t = Tweens::To<float>(
      o, [target] { return target->TweenAlpha(); }, [target](const float& a) { target->SetTweenAlpha(a); }, to,
      duration);
  return LinkTarget(t, o, target);
}

// Works like the fade above; an IColorTarget is also an IAlphaTarget, so LinkTarget takes it as it
// is.
Tween UiTweens::FadeColor(IColorTarget* target, Color to, float duration, const Object* owner) {
  const Object* o = OwnerOf(target, owner, dynamic_cast<const Object*>(target));
  if (!target || !o) return {};
  Tween t = Tweens::To<Color>(
      o, [target] { return target->TweenColor(); }, [target](const Color& c) { target->SetTweenColor(c); }, to,
      duration);
  return LinkTarget(t, o, target);
}

}  // namespace bw
