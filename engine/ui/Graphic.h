#pragma once
// Base of everything drawn on the canvas: a colour, a raycast-target flag
// and an optional material. Subclasses draw through a UiPainter.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/WidgetFields.h"

namespace bw {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Alpha of the colour alone (tweens fade it).
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }

  virtual void Draw(UiPainter& painter, const DrawState& state) const = 0;
  // Whether it draws as one opaque fill of its whole rectangle at full alpha
  // (the renderer then need not clear what it covers).
  virtual bool OpaqueFill() const { return false; }
  // Whether a point (local units, already inside the rectangle) hits it.
  virtual bool HitLocal(Vec2 /*local*/, const Rect& /*rect*/) const { return true; }

  // "material" names a shared material ("UI/Gray" draws in grey).
  static auto Fields() {
    return FieldList(Field("color", &Graphic::color_), Field("raycastTarget", &Graphic::raycastTarget_),
                     Field("material", &Graphic::material_));
  }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace bw
