/*
 * Scales its object once, in Awake, by a shared screen size, so a size set later does not affect
 * it.
 */
#include "app/scene/FullScreen.h"

#include "engine/core/Singletons.h"
#include "engine/ui/RectTransform.h"

namespace {
bw::Vec2& Size() {
  static bw::Vec2 size{1080, 1920};
  static const bool registered = [] {
    bw::Resets::Register([] { size = {1080, 1920}; });
    return true;
  }();
  (void)registered;
  return size;
}
}  // namespace

void FullScreen::SetScreenSize(bw::Vec2 size) { Size() = size; }
bw::Vec2 FullScreen::ScreenSize() { return Size(); }

void FullScreen::Awake() {
  auto* rt = bw::RectTransform::Of(gameObject());
  if (!rt) return;
  // At 1080 x 2400, fy is 1.25 and an anchored y of 100 becomes 125.
  float fx = Size().x / 1080.0f, fy = Size().y / 1920.0f;
  rt->SetLocalScale({fx, fy, 1});
  bw::Vec2 p = rt->anchoredPosition();
  rt->SetAnchoredPosition({p.x * fx, p.y * fy});
}
