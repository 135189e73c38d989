#pragma once
// Moves of scene objects described by a table of arguments:
//
//   bw::Moves::MoveTo(node, bw::MoveArgs().y(target).time(0.5f).easetype(bw::Ease::Spring));
//
// Unset arguments take the defaults: time 1 s, no delay, easing OutExpo,
// no loop, world space (islocal false). A move of an object ends the
// earlier move of the same kind on it (move, scale, rotate, punch), without
// its completion, so two moves never pull one object both ways. The object
// must carry a RectTransform; the move belongs to it and dies with it.
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"

namespace bw {

enum class MoveLoop {
  none,      // once
  loop,      // again and again from the start
  pingPong,  // there and back, without end
};

class MoveArgs {
 public:
  static constexpr float kDefaultTime = 1.0f;
  static constexpr Ease kDefaultEase = Ease::OutExpo;

  // Target (MoveTo, ScaleTo, RotateTo): a whole vector or single axes;
  // unset axes keep their value.
  MoveArgs& position(Vec3 p) {
    x_ = p.x, y_ = p.y, z_ = p.z;
    return *this;
  }
  MoveArgs& scale(Vec3 s) { return position(s); }
  MoveArgs& rotation(Vec3 r) { return position(r); }
  MoveArgs& x(float v) { return x_ = v, *this; }
  MoveArgs& y(float v) { return y_ = v, *this; }
  MoveArgs& z(float v) { return z_ = v, *this; }
  // Change (MoveBy, ScaleBy as factors, RotateBy, the punches).
  MoveArgs& amount(Vec3 a) {
    amount_ = a;
    return *this;
  }
  MoveArgs& time(float s) { return time_ = s, *this; }
  MoveArgs& delay(float s) { return delay_ = s, *this; }
  MoveArgs& easetype(Ease e) { return ease_ = e, *this; }
  MoveArgs& looptype(MoveLoop l) { return loop_ = l, *this; }
  // Local position / rotation instead of world ones.
  MoveArgs& islocal(bool on) { return local_ = on, *this; }
  // Real time: the move runs while the game is paused.
  MoveArgs& ignoretimescale(bool on) { return unscaled_ = on, *this; }
  // Called once at the end (never for a looping move).
  MoveArgs& oncomplete(std::function<void()> fn) { return complete_ = std::move(fn), *this; }
  // The move also dies with this object (the one that the completion uses).
  MoveArgs& oncompletetarget(const Object* o) { return link_ = o, *this; }
  // A name for Tweens::Kill(id).
  MoveArgs& name(std::string n) { return name_ = std::move(n), *this; }

  // The values as set (read by the moves).
  std::optional<float> x_, y_, z_;
  Vec3 amount_;
  float time_ = kDefaultTime;
  float delay_ = 0;
  Ease ease_ = kDefaultEase;
  MoveLoop loop_ = MoveLoop::none;
  bool local_ = false;
  bool unscaled_ = false;
  std::function<void()> complete_;
  const Object* link_ = nullptr;
  std::string name_;
};

class Moves {
 public:
  // Position (world unless islocal) to the target axes.
  static Tween MoveTo(GameObject* go, const MoveArgs& args);
  // Position by `amount`, in world space unless islocal.
  static Tween MoveBy(GameObject* go, const MoveArgs& args);
  // Local scale to the target axes / multiplied by `amount`.
  static Tween ScaleTo(GameObject* go, const MoveArgs& args);
  static Tween ScaleBy(GameObject* go, const MoveArgs& args);
  // Rotation about z (degrees): to the target z / by amount.z.
  static Tween RotateTo(GameObject* go, const MoveArgs& args);
  static Tween RotateBy(GameObject* go, const MoveArgs& args);
  // Pushes the local scale / local position by `amount` and springs back.
  static Tween PunchScale(GameObject* go, const MoveArgs& args);
  static Tween PunchPosition(GameObject* go, const MoveArgs& args);
  // Ends every move of the object (no completions).
  static int Stop(GameObject* go);
};

}  // namespace bw
