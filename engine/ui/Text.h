/*
 * Declares a label that keeps a string and a TextStyle, reports the size it would like and passes
 * both to the painter. The style setters only write into the style; Measure compares the whole
 * style with the one last measured, so a changed style is picked up at the next measurement
 * without being announced. A changed string also calls RectTransform::Touch.
 */
#pragma once
// A label: UTF-8 text in the game's font, aligned in its rectangle, with
// optional colour tags.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace bw {

class Text : public WithFields<Text, Graphic> {
 public:
  using HorizontalWrapMode = bw::HorizontalWrapMode;
  using VerticalWrapMode = bw::VerticalWrapMode;
  enum class FontStyle { Normal, Bold };

  const std::string& text() const { return text_; }
  // A new text may change the size its fitter gives it.
  void SetText(std::string t) {
    // Setting the same string again, even every frame, costs one comparison and does not reach
    // Touch.
    if (t == text_) return;
    text_ = std::move(t);
    RectTransform::Touch();
  }

  int fontSize() const { return style_.fontSize; }
  void SetFontSize(int s) { style_.fontSize = s; }
  TextAnchor alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor a) { style_.alignment = a; }
  bool supportRichText() const { return style_.richText; }
  void SetSupportRichText(bool on) { style_.richText = on; }
  float lineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float s) { style_.lineSpacing = s; }
  HorizontalWrapMode horizontalOverflow() const { return style_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { style_.horizontalOverflow = m; }
  VerticalWrapMode verticalOverflow() const { return style_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m) { style_.verticalOverflow = m; }
  // Only the bold flag is stored; the enum is translated on the way in and out.
  FontStyle fontStyle() const { return style_.bold ? FontStyle::Bold : FontStyle::Normal; }
  void SetFontStyle(FontStyle s) { style_.bold = s == FontStyle::Bold; }
  const TextStyle& style() const { return style_; }

  // Size the text wants: unwrapped width, height when wrapped at the
  // current width.
  float preferredWidth() const;
  float preferredHeight() const;

  void Draw(UiPainter& painter, const DrawState& state) const override;

  // Must follow the order of TextAnchor, row by row. LayoutText also computes with that order,
  // taking column and row from the enumerator's number.
  static constexpr const char* kAnchorNames[] = {"UpperLeft",   "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  static constexpr const char* kHorizontalNames[] = {"Wrap", "Overflow"};
  static constexpr const char* kVerticalNames[] = {"Truncate", "Overflow"};
  static auto Fields() {
    // The style entries use accessors because they live inside style_ and are not direct members.
    // The generic parameter lets one accessor serve both const and mutable labels.
    return FieldList(Graphic::Fields(), Field("text", &Text::text_),
                     Field("fontSize", [](auto& t) -> auto& { return t.style_.fontSize; }),
                     Field("alignment", [](auto& t) -> auto& { return t.style_.alignment; }, EnumNames<TextAnchor>{kAnchorNames}),
                     Field("richText", [](auto& t) -> auto& { return t.style_.richText; }),
                     Field("lineSpacing", [](auto& t) -> auto& { return t.style_.lineSpacing; }),
                     Field("horizontalOverflow", [](auto& t) -> auto& { return t.style_.horizontalOverflow; },
                           EnumNames<HorizontalWrapMode>{kHorizontalNames}),
                     Field("verticalOverflow", [](auto& t) -> auto& { return t.style_.verticalOverflow; },
                           EnumNames<VerticalWrapMode>{kVerticalNames}),
                     Field("bold", [](auto& t) -> auto& { return t.style_.bold; }));
  }

 private:
  // Const, yet it refreshes the cache below, which is why those members are mutable. A maxWidth of
  // 0 measures without wrapping.
  Vec2 Measure(float maxWidth) const;

  std::string text_;
  TextStyle style_;
  // Last measurement, reused while text, style and width stay the same.
  mutable std::string measuredText_;
  mutable TextStyle measuredStyle_;
  // Differs from the 0 that preferredWidth asks for, so an empty label in default style is still
  // measured the first time.
  mutable float measuredWidth_ = -1;
  mutable Vec2 measured_;
};

}  // namespace bw
