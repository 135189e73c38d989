#pragma once
// Value tweens.
//
// A tween moves a value from where it is when the tween starts (after its
// delay) to an end value over a duration, through an easing curve, once or
// in loops, and then calls its completion. Every tween belongs to an owner
// object (a GameObject or a Component): when the owner dies the tween is
// dropped at once, its completion never called. A second object may be
// linked with the same effect (SetLink), typically the screen whose members
// the completion touches.
//
// Tweens are advanced by the world's Tween phase, one manager per world,
// with the frame's game time (scaled, frozen while paused) or, for an
// unscaled tween, with real time. A tween made during a frame first moves in
// the next frame.
//
//   bw::Tweens::To(this, &alpha_, 0.0f, 1.0f).SetEase(bw::Ease::Linear)
//       .OnComplete([this] { Close(); });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace bw {

enum class LoopType {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // every second loop runs back from the end to the start
  Incremental,  // every loop goes on from where the previous one ended
};

// What a tween changes. Begin reads the start value when the tween starts;
// Apply sets the value for an eased progress (0 start, 1 end; curves may
// overshoot) in loop `loop` (counts up only for incremental loops, else 0).
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float eased, int loop) = 0;
};

// A handle to a tween. Copies name the same tween; every call on a tween
// that has ended (completed, killed, owner gone) does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}

  uint64_t Id() const { return id_; }
  explicit operator bool() const { return IsActive(); }
  // Still listed: not completed, not killed, owner alive.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

  Tween& SetEase(Ease ease);
  // loops: number of runs, -1 without end (1, the default: once).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Real time instead of game time: runs while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  // A name for Tweens::Kill(id).
  Tween& SetId(std::string id);
  // The tween also dies with this object.
  Tween& SetLink(const Object* alsoOwner);
  Tween& OnComplete(std::function<void()> fn);
  // Called after every change of the value.
  Tween& OnUpdate(std::function<void()> fn);

  void Pause();
  void Play();
  // Back to the start value (when it has started), delay included.
  void Restart();
  // Jumps to the end and calls the completion.
  void Complete();
  // Ends the tween where it is; with complete, jumps to the end first and
  // calls the completion.
  void Kill(bool complete = false);

 private:
  uint64_t id_ = 0;
};

// Interpolation of the tweened value types.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)}; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
  return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
inline Color LerpUnclamped(Color a, Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

// A tween from the value read at the start to a fixed end value.
template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(const T&)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Begin() override { start_ = get_(); }
  void Apply(float eased, int loop) override {
    set_(LerpUnclamped(start_, end_, static_cast<float>(loop) + eased));
  }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T end_;
  T start_{};
};

class Tweens {
 public:
  // Easing of a value tween that sets none.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  // A tween of any driver, owned by `owner` (required: a tween without an
  // owner is refused with an error line and an inert handle).
  static Tween Start(const Object* owner, float duration, std::unique_ptr<TweenDriver> driver);

  // A value through a getter and a setter.
  template <class T>
  static Tween To(const Object* owner, std::function<T()> get, std::function<void(const T&)> set, T end,
                  float duration) {
    return Start(owner, duration, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end));
  }
  // A value in place; it must live as long as its owner.
  template <class T>
  static Tween To(const Object* owner, T* value, T end, float duration) {
    return To<T>(
        owner, [value] { return *value; }, [value](const T& v) { *value = v; }, end, duration);
  }

  // Ends the tweens of a target (the owner given at creation, or the object
  // that carries that owner component) or of an id; with complete they jump
  // to their end and call their completion. Returns how many ended.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll();
  // Pauses or plays every tween of a target; returns how many.
  static int Pause(const Object* target);
  static int Play(const Object* target);
  static bool IsTweening(const Object* target);
  // Tweens listed in the current world.
  static size_t ActiveCount();

  // Tweens of one kind per target: a new one ends the earlier ones (used by
  // the moves, so that two moves never pull one object both ways).
  static void SetKind(Tween t, int kind);
  static int KillKind(const Object* target, int kind);
};

}  // namespace bw
