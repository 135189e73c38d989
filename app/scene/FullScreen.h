#pragma once
// Placed on full-screen images of templates: scales the image (and its
// anchored position) by the screen's size over the 1080 x 1920 reference.
// The canvas is drawn at the reference size and scaled as a whole, so the
// factors are 1 unless a screen size is set (tests).
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"

class FullScreen : public bw::Component {
 public:
  static void SetScreenSize(bw::Vec2 size);
  static bw::Vec2 ScreenSize();

  std::unique_ptr<bw::Component> Clone() const override { return std::make_unique<FullScreen>(); }

 protected:
  void Awake() override;
};
