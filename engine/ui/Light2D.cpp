/*
 * Draws a light as a blended rectangle or sprite over what is already painted. The caller's draw
 * state is copied, and only the blend mode of the copy changes.
 */
#include "engine/ui/Light2D.h"

#include <algorithm>

namespace bw {

void Light2D::Draw(UiPainter& painter, const DrawState& state) const {
  if (state.alpha <= 0 || intensity_ <= 0) return;
  const Color c = color();
  DrawState s = state;
  if (type_ == LightType::Global) {
    // Ambient: what is under the light times colour x intensity; a light
    // brighter than 1 adds the part above.
    const float k = std::min(intensity_, 1.0f);
    // At intensity 1.5 this multiplies by the full colour and the pass below adds the colour at
    // half strength; the added part stops growing at intensity 2.
    s.blend = BlendMode::Multiply;
    painter.FillRect(s, state.rect, {c.r * k, c.g * k, c.b * k, 1});
    if (intensity_ > 1) {
      s.blend = BlendMode::Add;
      painter.FillRect(s, state.rect, {c.r, c.g, c.b, std::min(intensity_ - 1, 1.0f) * state.alpha});
    }
    return;
  }
  s.blend = BlendMode::Add;
  const Color glow{c.r, c.g, c.b, std::min(intensity_, 1.0f) * c.a * state.alpha};
  // Without a texture to shape it, the glow fills the whole rectangle evenly.
  if (!sprite_.sprite || !sprite_.sprite->texture()) {
    painter.FillRect(s, state.rect, glow);
    return;
  }
  SpriteRect sr = sprite_.sprite->rect();
  painter.DrawTexture(s, *sprite_.sprite->texture(), {float(sr.x), float(sr.y), float(sr.w), float(sr.h)}, state.rect,
                      glow);
}

}  // namespace bw
