/*
 * Measures a label through a cache of one result, and draws it with its colour faded by the draw
 * state's alpha.
 */
#include "engine/ui/Text.h"

namespace bw {

Vec2 Text::Measure(float maxWidth) const {
  if (maxWidth != measuredWidth_ || !(style_ == measuredStyle_) || text_ != measuredText_) {
    measured_ = MeasureText(text_, style_, maxWidth);
    measuredText_ = text_;
    measuredStyle_ = style_;
    measuredWidth_ = maxWidth;
  }
  return measured_;
}

float Text::preferredWidth() const { return Measure(0).x; }

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  // A width of 0 means no limit, so without wrapping only line breaks in the text add height.
  return Measure(style_.wraps() ? w : 0).y;
}

void Text::Draw(UiPainter& painter, const DrawState& state) const {
  if (text_.empty()) return;
  Color c = color();
  c.a *= state.alpha;
  if (c.a <= 0) return;
  painter.DrawText(state, text_, style_, state.rect, c);
}

}  // namespace bw
