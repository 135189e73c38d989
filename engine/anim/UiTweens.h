#pragma once
// Ready-made tweens of UI objects: moves, scale and rotation of a
// RectTransform (owned by it: they die with it), punches and shakes, and
// fades of anything that shows a colour or an opacity.
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace bw {

// Something with an opacity that a fade can drive (a canvas group, a
// widget...). Implemented by engine Objects, which then own their fades.
class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float TweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

// Something with a colour (its alpha is the opacity).
class IColorTarget : public IAlphaTarget {
 public:
  virtual Color TweenColor() const = 0;
  virtual void SetTweenColor(Color c) = 0;
  float TweenAlpha() const override { return TweenColor().a; }
  void SetTweenAlpha(float alpha) override {
    Color c = TweenColor();
    c.a = alpha;
    SetTweenColor(c);
  }
};

class UiTweens {
 public:
  // Position of the pivot on the canvas (world), all axes or one.
  static Tween Move(RectTransform* rt, Vec3 to, float duration);
  static Tween MoveX(RectTransform* rt, float x, float duration);
  static Tween MoveY(RectTransform* rt, float y, float duration);
  // Position relative to the parent's pivot.
  static Tween MoveLocal(RectTransform* rt, Vec3 to, float duration);
  static Tween MoveLocalX(RectTransform* rt, float x, float duration);
  static Tween MoveLocalY(RectTransform* rt, float y, float duration);
  static Tween MoveAnchored(RectTransform* rt, Vec2 to, float duration);
  static Tween Scale(RectTransform* rt, Vec3 to, float duration);
  static Tween Scale(RectTransform* rt, float to, float duration) { return Scale(rt, Vec3{to, to, to}, duration); }
  // Local rotation about z, degrees (counter-clockwise), taken as given:
  // 0 to 180 turns half a circle, 0 to 360 a whole one.
  static Tween Rotate(RectTransform* rt, float degrees, float duration);

  // Pushes the scale (local position) by `punch` and springs back to where
  // it was, swinging `vibrato` times; see PunchCurve. Linear easing.
  static Tween PunchScale(RectTransform* rt, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchPosition(RectTransform* rt, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  // Shakes the rotation about z by up to strength.z degrees, `vibrato`
  // swings per second, fading out, back to the start angle at the end.
  // `randomness` (0 to 180 degrees) lets a swing keep its side instead of
  // alternating. Draws come from the world's random facility.
  static Tween ShakeRotation(RectTransform* rt, Vec3 strength, float duration, int vibrato = 10,
                             float randomness = 90);

  // Opacity and colour of a widget (image, text...) and the opacity of a
  // canvas group; owned by the component.
  static Tween Fade(Graphic* g, float to, float duration);
  static Tween FadeColor(Graphic* g, Color to, float duration);
  static Tween Fade(CanvasGroup* group, float to, float duration);

  // Opacity and colour of anything else. The owner is the target itself
  // when it is an engine Object; otherwise pass one.
  static Tween Fade(IAlphaTarget* target, float to, float duration, const Object* owner = nullptr);
  static Tween FadeColor(IColorTarget* target, Color to, float duration, const Object* owner = nullptr);
};

}  // namespace bw
