#pragma once
// The text-level read rules of the content tables: decimal numbers, comma
// lists and quality letters. Shared by the table loader and the list
// parsers of Utils.
#include <string>
#include <string_view>
#include <vector>

#include "app/core/EnemuType.h"

class TableText {
 public:
  // A decimal number ("12", "-3.7", " 1e3 "): blanks around it and a sign
  // allowed. False for anything else (empty text, "1x", "inf", "nan").
  static bool ParseNumber(std::string_view text, double* out);
  // An optionally signed decimal integer with blanks around it allowed,
  // within the 32-bit range. False for anything else.
  static bool ParseInt(std::string_view text, int* out);
  // Truncates toward zero, clamped to the 32-bit range.
  static int TruncateToInt(double v);
  // Clamped to the float range.
  static float ToFloat(double v);

  // "" gives no entries; any other text is split at "," with empty entries
  // kept ("a,,b" gives three entries, "a," two).
  static std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator = ',');
  // Split at "," with empty entries dropped, each entry read by ParseInt.
  // On a bad entry returns false and puts the entry into *bad.
  static bool SplitIntList(std::string_view text, std::vector<int>* out, std::string* bad);

  // "C" 1, "B" 2, "A" 3, "S" 4, "SP" 5, "L" 6, compared exactly; any other
  // text Initial.
  static EnemuType::ClotheQuality Quality(std::string_view letter);
  // Split like SplitKeepEmpty, each entry read by Quality.
  static std::vector<EnemuType::ClotheQuality> QualityList(std::string_view text);
  // The quality's name: "C" ... "L", or "Initial".
  static std::string_view QualityName(EnemuType::ClotheQuality q);
};
