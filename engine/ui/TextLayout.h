#pragma once
// Text styles, rich-text colour tags and line layout with the game's font.
//
// Rich text: "<color=#rrggbb>...</color>" (or #rrggbbaa) colours a stretch
// of text; tags nest. Any other '<' is plain text. The font is the CJK font
// found through fontconfig ("WenQuanYi Micro Hei"), or the file named by
// $BLOOMWEAR_FONT. The file fontconfig found is remembered in the data
// directory ("font-file") and used while it exists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace bw {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextStyle {
  int fontSize = 30;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bold = false;
  bool operator==(const TextStyle&) const = default;
  bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }
  bool truncates() const { return verticalOverflow == VerticalWrapMode::Truncate; }
};

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the graphic's colour
};

// Splits text into runs by colour tags (plain text when rich is false).
std::vector<TextRun> ParseRichText(std::string_view text, bool rich);
// The text without its tags.
std::string StripRichText(std::string_view text);
// Next code point of UTF-8 text at i (advancing i); U+FFFD for a bad byte.
uint32_t NextCodePoint(std::string_view s, size_t& i);

struct PlacedGlyph {
  uint32_t codePoint;
  float x, y;  // top-left of the glyph cell, pixels from the box's top-left
  std::optional<Color> color;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;   // widest line, pixels
  float height = 0;  // all kept lines, pixels
  int lines = 0;
  int pixelSize = 0;
};

class Fonts {
 public:
  // The font file used (empty when none was found), resolved once.
  static const std::string& FontFile();
  // Resolves it again now (tests): $BLOOMWEAR_FONT, the remembered file,
  // else fontconfig, whose answer is then remembered.
  static std::string ResolveFontFile();
  // The font at a pixel size, or null when no font could be opened.
  static TTF_Font* Get(int pixelSize, bool bold);
  static float Advance(int pixelSize, bool bold, uint32_t cp);
};

// Lays text out in a box of boxWidth x boxHeight pixels (at `scale` pixels
// per canvas unit; font size is in canvas units).
TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                            float scale);
// Size in canvas units of the text laid out with no wrap (maxWidth <= 0)
// or wrapped at maxWidth.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

}  // namespace bw
