#pragma once
// A picture on the canvas: a sprite (or a plain colour panel when none),
// drawn simple, nine-sliced or partly filled. An image whose template named
// a sprite that does not exist keeps that name and draws a placeholder.
#include <memory>
#include <string>

#include "engine/res/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bw {

class Image : public WithFields<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left (Radial90/180 use corners/edges
  // in the same order).

  const std::shared_ptr<Sprite>& sprite() const { return sprite_.sprite; }
  // Setting a sprite (or null) clears any placeholder name.
  void SetSprite(std::shared_ptr<Sprite> s);
  // Remembers the name of a sprite that could not be found.
  void SetMissingSprite(std::string name);
  const std::string& missingSprite() const { return sprite_.missing; }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }

  // Gives the object the sprite's own pixel size.
  void SetNativeSize();
  Vec2 preferredSize() const { return sprite_.sprite ? sprite_.sprite->size() : Vec2{0, 0}; }

  void Draw(UiPainter& painter, const DrawState& state) const override;
  bool OpaqueFill() const override { return !sprite_.sprite && sprite_.missing.empty() && color().a >= 1; }

  static constexpr const char* kTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
  static constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
  // "nativeSize": true in a template sizes the object to the sprite.
  static auto Fields() {
    return FieldList(Graphic::Fields(), Field("sprite", &Image::sprite_),
                     Field("imageType", &Image::type_, EnumNames<Type>{kTypeNames}),
                     Field("fillMethod", &Image::fillMethod_, EnumNames<FillMethod>{kFillMethodNames}),
                     Field("fillAmount", &Image::fillAmount_), Field("fillOrigin", &Image::fillOrigin_),
                     Field("fillClockwise", &Image::fillClockwise_), Field("preserveAspect", &Image::preserveAspect_));
  }
  void FieldsChanged() { SetFillAmount(fillAmount_); }
  void FieldsRead(const TemplateFields& f);

 private:
  void DrawFilled(UiPainter& painter, const DrawState& state, const Rect& r) const;
  void DrawSliced(UiPainter& painter, const DrawState& state, const Rect& r, Color tint) const;

  SpriteSlot sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

// A texture shown whole (a photo, a capture), with a uv rectangle.
class RawImage : public WithFields<RawImage, Graphic> {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uv_; }
  void SetUvRect(Rect r) { uv_ = r; }
  void Draw(UiPainter& painter, const DrawState& state) const override;

  static auto Fields() { return FieldList(Graphic::Fields(), Field("texture", &RawImage::texture_), Kept(&RawImage::uv_)); }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace bw
