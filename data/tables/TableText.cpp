/*
 * Turns the raw text of content tables into numbers, lists and quality values, and quality values
 * back into names. ParseNumber and ParseInt trim blanks, take the sign off by hand and then check
 * every remaining character, so text with trailing junk is refused, not read halfway. SplitIntList
 * rests on ParseInt, and QualityList on SplitKeepEmpty and Quality. The parsers report bad text
 * through their bool result, while TruncateToInt and ToFloat clamp and cannot fail. Nothing here
 * keeps state between calls.
 */
#include "data/tables/TableText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// The sign is handled here because std::from_chars takes no leading "+". *out is written only on
// success, so after false the caller's value is unchanged.
bool TableText::ParseNumber(std::string_view text, double* out) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Digits, an optional fraction and an optional exponent; no "inf", "nan"
  // or hexadecimal forms.
  size_t i = 0;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // The count covers both sides of the point, so ".5" and "5." pass while "." and a lone sign
  // fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    // An exponent mark needs digits after it: "1e3" passes, "1e" and "1e+" do not.
    if (expDigits == 0) return false;
    i = j;
  }
  if (i != s.size()) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // The grammar is already checked, so this is a well-formed number that a double can't hold.
  // "1e999" ends as the largest double and "-1e999" as its negative, so infinity never reaches the
  // caller.
  if (ec == std::errc::result_out_of_range) {
    // strtod gives the overflow as infinity and the underflow as zero.
    v = std::strtod(std::string(s).c_str(), nullptr);
    if (std::isinf(v)) v = std::numeric_limits<double>::max();
  } else if (ec != std::errc() || end != s.data() + s.size()) {
    return false;
  }
  *out = negative ? -v : v;
  return true;
}

bool TableText::ParseInt(std::string_view text, int* out) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t v = 0;
  // Collects the magnitude in 64 bits. Leaving as soon as it passes 2147483648 keeps even a very
  // long digit string from overflowing v.
  for (char c : s) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
    // The bound is one above the int maximum because the sign is applied later: "-2147483648" must
    // get through here. The unsigned "2147483648" gets through as well and is refused by the range
    // check after the loop.
    if (v > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  *out = static_cast<int>(v);
  return true;
}

// Casting NaN or an out-of-range double to int is undefined behaviour, so those cases are answered
// before the cast. -3.7 gives -3, 3e9 gives 2147483647 and NaN gives 0.
int TableText::TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);  // truncates toward zero
}

// Infinities are clamped too, and NaN becomes 0, so the result is a finite float whatever comes
// in.
float TableText::ToFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(v)) return 0;
  if (v > kMax) return std::numeric_limits<float>::max();
  if (v < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

std::vector<std::string> TableText::SplitKeepEmpty(std::string_view text, char separator) {
  std::vector<std::string> out;
  // Without this return the loop would give one empty entry for empty text.
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(separator, start);
    if (comma == std::string_view::npos) {
      // start may equal text.size() here, which substr allows. For "a," the first pass stores "a"
      // and sets start to 2, and the second stores the empty tail.
      out.emplace_back(text.substr(start));
      break;
    }
    out.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

// Gives all or nothing: "3,,5" gives 3 and 5, but "3,x,5" leaves *out empty and puts "x" into
// *bad. Empty text succeeds with no entries. A blank entry, as in "3, ,5", is not empty and fails
// in ParseInt. bad may be null, out may not.
bool TableText::SplitIntList(std::string_view text, std::vector<int>* out, std::string* bad) {
  out->clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    size_t stop = comma == std::string_view::npos ? text.size() : comma;
    std::string_view entry = text.substr(start, stop - start);
    if (!entry.empty()) {
      int v = 0;
      if (!ParseInt(entry, &v)) {
        if (bad) *bad = std::string(entry);
        out->clear();
        return false;
      }
      out->push_back(v);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

// Nothing is trimmed or case-folded, so " S" and "s" both give Initial.
EnemuType::ClotheQuality TableText::Quality(std::string_view letter) {
  using Q = EnemuType::ClotheQuality;
  if (letter.size() == 1) {
    switch (letter[0]) {
      case 'C': return Q::C;
      case 'B': return Q::B;
      case 'A': return Q::A;
      case 'S': return Q::S;
      case 'L': return Q::L;
      default: return Q::Initial;
    }
  }
  return letter == "SP" ? Q::SP : Q::Initial;
}

// Empty entries become Initial instead of being dropped, which keeps positions: "S,,SP" gives S,
// Initial, SP.
std::vector<EnemuType::ClotheQuality> TableText::QualityList(std::string_view text) {
  std::vector<EnemuType::ClotheQuality> out;
  for (const auto& e : SplitKeepEmpty(text)) out.push_back(Quality(e));
  return out;
}

std::string_view TableText::QualityName(EnemuType::ClotheQuality q) {
  using Q = EnemuType::ClotheQuality;
  switch (q) {
    case Q::Initial: return "Initial";
    case Q::C: return "C";
    case Q::B: return "B";
    case Q::A: return "A";
    case Q::S: return "S";
    case Q::SP: return "SP";
    case Q::L: return "L";
  }
  // Reached only by a value outside the enumerators. The names are literals, so the returned view
  // stays valid.
  return "Initial";
}
