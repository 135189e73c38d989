/*
 * Maps a style id to its display name by exact text, so "1" matches but "01" does not, and writes
 * it to labels.
 */
#include "dressing/StyleType.h"

#include "engine/ui/Text.h"

std::string StyleType::showStyle(const std::string& id) {
  static const char* const kNames[] = {x_1, x_2, x_3, x_4, x_5, x_6, x_7, x_8, x_9, x_10};
  for (int i = 0; i < 10; ++i)
    if (id == std::to_string(i + 1)) return kNames[i];
  return "";
}

void StyleType::showText(bw::Text* text, const std::string& id) {
  const std::string name = showStyle(id);
  if (text && !name.empty()) text->SetText(name);
}
