#pragma once
// The display names of the clothing style ids "1" to "10".
#include <string>

namespace bw {
class Text;
}

class StyleType {
 public:
  static constexpr const char* x_1 = "华丽";
  static constexpr const char* x_2 = "简约";
  static constexpr const char* x_3 = "成熟";
  static constexpr const char* x_4 = "可爱";
  static constexpr const char* x_5 = "保暖";
  static constexpr const char* x_6 = "清凉";
  static constexpr const char* x_7 = "优雅";
  static constexpr const char* x_8 = "活泼";
  static constexpr const char* x_9 = "性感";
  static constexpr const char* x_10 = "清纯";

  // The name of a style id; "" for any other text.
  static std::string showStyle(const std::string& id);
  // Writes the style's name into the label; any other text leaves it.
  static void showText(bw::Text* text, const std::string& id);
};
