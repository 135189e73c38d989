/*
 * Expands the catalogue's texts into a compile-time array and answers IsKnown with a linear,
 * case-sensitive search of it.
 */
#include "app/core/MessageName.h"

#include <algorithm>
#include <array>

namespace {

#define BLOOMWEAR_MESSAGE_TEXT(id, text) std::string_view(text),
constexpr std::array kNames = {BLOOMWEAR_MESSAGE_NAMES(BLOOMWEAR_MESSAGE_TEXT)};
#undef BLOOMWEAR_MESSAGE_TEXT

}  // namespace

bool MessageName::IsKnown(std::string_view name) {
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}
