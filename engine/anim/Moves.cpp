/*
 * Turns a table of move arguments into a running tween on an object's RectTransform. Position,
 * scale and rotation moves share one path: Partial ends the earlier move of that kind, builds a
 * PartialDriver from a getter and setter pair, starts it and lets Configure apply the common
 * settings. The punches take their tween from UiTweens but go through the same kill and Configure
 * steps. The kind number put on each tween is what lets a later move or Stop find it.
 */
#include "engine/anim/Moves.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace bw {
namespace {

// Stop walks these values from kMove to kPunchPosition, so they must stay consecutive and a new
// kind has to lie between those two. World and local moves share a kind and so replace each other.
enum Kind { kMove = 1, kScale, kRotate, kPunchScale, kPunchPosition };

// Swings of the punches of argument-table moves.
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 1.0f;

using Get = std::function<Vec3()>;
using Set = std::function<void(const Vec3&)>;

// Drives the axes that have a target (or all, for a change) and leaves the
// others to whatever else moves them.
class PartialDriver : public TweenDriver {
 public:
  enum class Mode { To, By, Times };
  PartialDriver(Get get, Set set, Mode mode, std::optional<float> x, std::optional<float> y,
                std::optional<float> z, Vec3 amount)
      : get_(std::move(get)), set_(std::move(set)), mode_(mode), x_(x), y_(y), z_(z), amount_(amount) {}

  // The start is read here and not in the constructor, so the move sets out from where the object
  // is when the tween begins. In mode To an unset axis gets its start as its end.
  void Begin() override {
    start_ = get_();
    switch (mode_) {
      case Mode::To: end_ = {x_.value_or(start_.x), y_.value_or(start_.y), z_.value_or(start_.z)}; break;
      case Mode::By: end_ = start_ + amount_; break;
      case Mode::Times: end_ = {start_.x * amount_.x, start_.y * amount_.y, start_.z * amount_.z}; break;
    }
  }
  void Apply(float eased, int loop) override {
    // Reads the present value first, so that axes without a target are written back as another
    // tween or the game left them.
    Vec3 v = get_();
    // Unclamped, so easings that overshoot carry past the end. Each loop number adds one whole
    // change: from 10 to 30, loop 1 with eased 0.5 gives 40.
    Vec3 w = LerpUnclamped(start_, end_, static_cast<float>(loop) + eased);
    bool all = mode_ != Mode::To;
    if (all || x_) v.x = w.x;
    if (all || y_) v.y = w.y;
    if (all || z_) v.z = w.z;
    set_(v);
  }

 private:
  Get get_;
  Set set_;
  Mode mode_;
  std::optional<float> x_, y_, z_;
  Vec3 amount_;
  Vec3 start_, end_;
};

// Warns just when the object exists but lacks the transform; a null object gives null silently,
// and the callers then return an empty Tween.
RectTransform* TransformOf(GameObject* go, const char* what) {
  RectTransform* rt = RectTransform::Of(go);
  if (!rt && go) Log::Warn(what, ": \"", go->name(), "\" has no RectTransform");
  return rt;
}

Get PositionGet(RectTransform* rt, bool local) {
  if (local) return [rt] { return rt->localPosition(); };
  return [rt] { return rt->position(); };
}
Set PositionSet(RectTransform* rt, bool local) {
  if (local) return [rt](const Vec3& v) { rt->SetLocalPosition(v); };
  return [rt](const Vec3& v) { rt->SetPosition(v); };
}
// Rotation as (0, 0, degrees about z); world rotation adds the parents'.
Get RotationGet(RectTransform* rt, bool local) {
  if (local) return [rt] { return Vec3{0, 0, rt->localRotation()}; };
  return [rt] { return Vec3{0, 0, rt->worldRotation()}; };
}
Set RotationSet(RectTransform* rt, bool local) {
  if (local) return [rt](const Vec3& v) { rt->SetLocalRotation(v.z); };
  // World minus local rotation is the parents' share, which is taken off the target. With a world
  // rotation of 50 and a local one of 20 the parents add 30, so a world target of 90 is stored as
  // local 60.
  return [rt](const Vec3& v) { rt->SetLocalRotation(v.z - (rt->worldRotation() - rt->localRotation())); };
}

// Kind, owner, timing, loops, completion: the part every move shares.
Tween Configure(Tween t, RectTransform* rt, int kind, const MoveArgs& a, Ease ease, bool loops) {
  if (!t.IsActive()) return t;
  Tweens::SetKind(t, kind);
  t.SetEase(ease).SetDelay(a.delay_).SetUnscaled(a.unscaled_);
  if (loops && a.loop_ == MoveLoop::loop) t.SetLoops(-1, LoopType::Restart);
  if (loops && a.loop_ == MoveLoop::pingPong) t.SetLoops(-1, LoopType::Yoyo);
  if (a.complete_) t.OnComplete(a.complete_);
  // The tween was started on rt already, so a link is needed just for a different object.
  if (a.link_ && a.link_ != rt) t.SetLink(a.link_);
  if (!a.name_.empty()) t.SetId(a.name_);
  return t;
}

Tween Partial(GameObject* go, const char* what, int kind, const MoveArgs& a, PartialDriver::Mode mode,
              Get (*get)(RectTransform*, bool), Set (*set)(RectTransform*, bool), bool local) {
  RectTransform* rt = TransformOf(go, what);
  if (!rt) return {};
  // Must come before Configure marks the new tween with the same kind, or the new move would be
  // ended along with the old one.
  Tweens::KillKind(rt, kind);
  auto driver =
      std::make_unique<PartialDriver>(get(rt, local), set(rt, local), mode, a.x_, a.y_, a.z_, a.amount_);
  return Configure(Tweens::Start(rt, a.time_, std::move(driver)), rt, kind, a, a.ease_, true);
}

// The unnamed bool is there to fit the signature Partial expects; scale is local either way.
Get ScaleGet(RectTransform* rt, bool) {
  return [rt] { return rt->localScale(); };
}
Set ScaleSet(RectTransform* rt, bool) {
  return [rt](const Vec3& v) { rt->SetLocalScale(v); };
}

}  // namespace

Tween Moves::MoveTo(GameObject* go, const MoveArgs& a) {
  return Partial(go, "MoveTo", kMove, a, PartialDriver::Mode::To, PositionGet, PositionSet, a.local_);
}

Tween Moves::MoveBy(GameObject* go, const MoveArgs& a) {
  return Partial(go, "MoveBy", kMove, a, PartialDriver::Mode::By, PositionGet, PositionSet, a.local_);
}

Tween Moves::ScaleTo(GameObject* go, const MoveArgs& a) {
  return Partial(go, "ScaleTo", kScale, a, PartialDriver::Mode::To, ScaleGet, ScaleSet, true);
}

Tween Moves::ScaleBy(GameObject* go, const MoveArgs& a) {
  // Times multiplies per axis: a scale of 1.5 with an amount of 2 ends at 3.
  return Partial(go, "ScaleBy", kScale, a, PartialDriver::Mode::Times, ScaleGet, ScaleSet, true);
}

Tween Moves::RotateTo(GameObject* go, const MoveArgs& a) {
  MoveArgs only = a;
  // Rotation is carried in z alone, so targets set for x and y through rotation() are dropped. The
  // caller's arguments stay untouched because this is a copy.
  only.x_.reset();
  only.y_.reset();
  return Partial(go, "RotateTo", kRotate, only, PartialDriver::Mode::To, RotationGet, RotationSet, a.local_);
}

Tween Moves::RotateBy(GameObject* go, const MoveArgs& a) {
  MoveArgs only = a;
  only.amount_ = {0, 0, a.amount_.z};
  return Partial(go, "RotateBy", kRotate, only, PartialDriver::Mode::By, RotationGet, RotationSet, a.local_);
}

Tween Moves::PunchScale(GameObject* go, const MoveArgs& a) {
  RectTransform* rt = TransformOf(go, "PunchScale");
  if (!rt) return {};
  Tweens::KillKind(rt, kPunchScale);
  Tween t = UiTweens::PunchScale(rt, a.amount_, a.time_, kPunchVibrato, kPunchElasticity);
  // The easing argument is ignored: the tween runs linearly so that the punch keeps its own shape.
  // Having its own kind, a punch does not end a running ScaleTo.
  return Configure(t, rt, kPunchScale, a, Ease::Linear, true);
}

Tween Moves::PunchPosition(GameObject* go, const MoveArgs& a) {
  RectTransform* rt = TransformOf(go, "PunchPosition");
  if (!rt) return {};
  Tweens::KillKind(rt, kPunchPosition);
  Tween t = UiTweens::PunchPosition(rt, a.amount_, a.time_, kPunchVibrato, kPunchElasticity);
  return Configure(t, rt, kPunchPosition, a, Ease::Linear, true);
}

// Returns the sum of what KillKind reports over the kinds, or 0 when the object has no
// RectTransform.
int Moves::Stop(GameObject* go) {
  RectTransform* rt = RectTransform::Of(go);
  if (!rt) return 0;
  int n = 0;
  for (int k = kMove; k <= kPunchPosition; ++k) n += Tweens::KillKind(rt, k);
  return n;
}

}  // namespace bw
