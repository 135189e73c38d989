#pragma once
// A 2D light over what is drawn before it. The global light multiplies
// everything under its rectangle by its colour times its intensity (above 1
// it also adds the rest), so it sets the scene's ambient light; freeform,
// sprite and point lights add their colour through the shape of their
// sprite (a soft blob, a ray, a radial glow), weighted by intensity. A
// light takes no taps.
#include <memory>

#include "engine/res/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bw {

class Light2D : public WithFields<Light2D, Graphic> {
 public:
  enum class LightType { Global, Freeform, Sprite, Point };

  Light2D() { SetRaycastTarget(false); }

  LightType lightType() const { return type_; }
  void SetLightType(LightType t) { type_ = t; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_.sprite; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = {std::move(s), {}}; }

  void Draw(UiPainter& painter, const DrawState& state) const override;
  bool HitLocal(Vec2, const Rect&) const override { return false; }

  static constexpr const char* kTypeNames[] = {"Global", "Freeform", "Sprite", "Point"};
  static auto Fields() {
    return FieldList(Graphic::Fields(), Field("lightType", &Light2D::type_, EnumNames<LightType>{kTypeNames}),
                     Field("intensity", &Light2D::intensity_), Field("sprite", &Light2D::sprite_));
  }
  void FieldsChanged() { SetIntensity(intensity_); }

 private:
  LightType type_ = LightType::Global;
  float intensity_ = 1;
  SpriteSlot sprite_;
};

}  // namespace bw
