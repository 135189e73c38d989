#include "engine/ui/Text.h"

namespace bw {

float Text::preferredWidth() const { return MeasureText(text_, style_).x; }

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  return MeasureText(text_, style_, style_.wrap ? w : 0).y;
}

void Text::Draw(UiPainter& painter, const DrawState& state) const {
  if (text_.empty()) return;
  Color c = color();
  c.a *= state.alpha;
  if (c.a <= 0) return;
  painter.DrawText(state, text_, style_, state.rect, c);
}

std::unique_ptr<Component> Text::Clone() const {
  auto c = std::make_unique<Text>();
  CopyGraphicTo(*c);
  c->text_ = text_;
  c->style_ = style_;
  return c;
}

}  // namespace bw
