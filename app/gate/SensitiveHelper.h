#pragma once
// The sensitive-word list that names (and saved-outfit names) are tested
// against: the text resource "Sensitivewords", one word a line.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WordFilter.h"

class SensitiveHelper {
 public:
  // Start-up: loads "Sensitivewords" and hands it to LoadTxtInfo.
  static void InitSensitiveWord();
  // No text, or an empty one: the filter stays as it was (absent at first).
  // Otherwise a new filter with every line of the text as a word. Line ends
  // may be LF or CRLF; blank lines (and a leading byte-order mark) are
  // skipped, so a blank line never cuts the list short.
  static void LoadTxtInfo(const std::optional<std::string>& asset);
  // A listed word occurs in the text; false while no list is loaded.
  static bool IsStringHasSensitive(const std::string& pStr);
  // The listed words in the text; empty while no list is loaded.
  static std::vector<std::string> FindStringHasSensitive(const std::string& pStr);
  // The loaded filter, null while none.
  static const bw::WordFilter* Filter();

 private:
  static std::unique_ptr<bw::WordFilter>& m_TextFilter();
};
