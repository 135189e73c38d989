/*
 * Walks a text once by recursive descent over one shared position and builds no values. Value and
 * the readers below it return true with the position just past what they read, or false, which is
 * passed straight up to Run, so the first fault ends the walk. Fault freezes the line, the column
 * and the enclosing names at that moment. The depth argument, 0 for the root, decides whether a
 * member name counts as a record or a field. A result with found still false means this walk met
 * nothing wrong.
 */
#include "data/tables/JsonErrorPlace.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A strict JSON reader that only looks for the first fault and keeps the
// names of the members it is inside.
class Scan {
 public:
  explicit Scan(std::string_view t) : t_(t) {}

  JsonErrorPlace Run() {
    Ws();
    if (!Value(0)) return place_;
    Ws();
    if (i_ < t_.size()) Fault("text after the end of the JSON value");
    return place_;
  }

 private:
  static constexpr int kMaxDepth = 1024;

  bool Fault(std::string what) {
    if (place_.found) return false;
    place_.found = true;
    place_.what = std::move(what);
    size_t line = 1, col = 1;
    for (size_t k = 0; k < i_ && k < t_.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(t_[k]);
      if (c == '\n') {
        ++line;
        col = 1;
      } else if ((c & 0xC0) != 0x80) {
        ++col;  // continuation bytes belong to the character before
      }
    }
    place_.line = line;
    place_.column = col;
    place_.inRecord = depthKeys_ >= 1;
    place_.record = record_;
    place_.inField = depthKeys_ >= 2;
    place_.field = field_;
    return false;
  }

  void Ws() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }

  bool Value(int depth) {
    // The root has depth 0 and each object or list adds one, so depth 1024 still passes and 1025
    // faults. This bounds the recursion.
    if (depth > kMaxDepth) return Fault("values nested too deep");
    if (i_ >= t_.size()) return Fault("the text ends where a value should be");
    char c = t_[i_];
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    if (c == '"') {
      std::string s;
      return String(s);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Number();
    // Only the prefix is compared: for truex the word is accepted here and the caller faults at
    // the x.
    for (std::string_view word : {"true", "false", "null"})
      if (t_.substr(i_, word.size()) == word) {
        i_ += word.size();
        return true;
      }
    return Fault(std::string("unexpected character '") + c + "'");
  }

  bool Object(int depth) {
    ++i_;  // {
    Ws();
    if (i_ < t_.size() && t_[i_] == '}') {
      ++i_;
      return true;
    }
    while (true) {
      Ws();
      if (i_ >= t_.size() || t_[i_] != '"') return Fault("a member name in double quotes is expected");
      std::string key;
      if (!String(key)) return false;
      // Names of the members around the fault: the root's member is the
      // record, a member of that record's object the field.
      if (depth == 0) record_ = key;
      if (depth == 1) field_ = key;
      Ws();
      if (i_ >= t_.size() || t_[i_] != ':') return Fault("':' is expected after a member name");
      ++i_;
      Ws();
      // Raised only once the colon is read, so a fault in the name or the colon is reported for
      // the level outside this member.
      if (depth <= 1) depthKeys_ = depth + 1;
      if (!Value(depth + 1)) return false;
      // Lowered again after the value, so a missing comma between two fields is blamed on the
      // record and not on the field just finished.
      if (depth <= 1) depthKeys_ = depth;
      Ws();
      if (i_ >= t_.size()) return Fault("the text ends inside an object");
      if (t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (t_[i_] == '}') {
        ++i_;
        return true;
      }
      return Fault("',' or '}' is expected");
    }
  }

  bool Array(int depth) {
    ++i_;  // [
    Ws();
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
      return true;
    }
    while (true) {
      Ws();
      if (!Value(depth + 1)) return false;
      Ws();
      if (i_ >= t_.size()) return Fault("the text ends inside a list");
      if (t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (t_[i_] == ']') {
        ++i_;
        return true;
      }
      return Fault("',' or ']' is expected");
    }
  }

  bool String(std::string& out) {
    size_t start = i_;
    ++i_;  // "
    while (true) {
      if (i_ >= t_.size()) {
        // Back to the opening quote, which tells more than the end of the text would.
        i_ = start;
        return Fault("a text is not closed");
      }
      unsigned char c = static_cast<unsigned char>(t_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      // A raw line break counts here too, so a quote forgotten in the middle of a file is reported
      // on its own line.
      if (c < 0x20) return Fault("a control character inside a text");
      if (c == '\\') {
        if (i_ + 1 >= t_.size()) return Fault("a text is not closed");
        char e = t_[i_ + 1];
        if (e == 'u') {
          for (size_t k = 2; k < 6; ++k)
            if (i_ + k >= t_.size() || !std::isxdigit(static_cast<unsigned char>(t_[i_ + k])))
              return Fault("a bad \\u escape");
          i_ += 6;
          continue;
        }
        if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) return Fault("a bad escape in a text");
        out.push_back(e);
        i_ += 2;
        continue;
      }
      if (c >= 0x80) {
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE4 >> 4 is 14, so three;
        // 0xF0 >> 3 is 30, so four.
        int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i_ + len > t_.size()) return Fault("a text that is not UTF-8");
        for (int k = 1; k < len; ++k)
          if ((static_cast<unsigned char>(t_[i_ + k]) >> 6) != 2) return Fault("a text that is not UTF-8");
        out.append(t_.substr(i_, size_t(len)));
        i_ += size_t(len);
        continue;
      }
      out.push_back(char(c));
      ++i_;
    }
  }

  bool Number() {
    size_t start = i_;
    auto digit = [&] { return i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9'; };
    if (t_[i_] == '-') ++i_;
    if (!digit()) return Fault("a bad number");
    // A leading zero stands alone: in 012 the number ends after the 0 and the caller faults at the
    // 1.
    if (t_[i_] == '0') {
      ++i_;
    } else {
      while (digit()) ++i_;
    }
    bool integral = true;
    if (i_ < t_.size() && t_[i_] == '.') {
      integral = false;
      ++i_;
      if (!digit()) return Fault("a bad number");
      while (digit()) ++i_;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      integral = false;
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!digit()) return Fault("a bad number");
      while (digit()) ++i_;
    }
    std::string literal(t_.substr(start, i_ - start));
    bool outOfRange = false;
    if (integral) {
      // Whole numbers up to the 64-bit range.
      bool negative = literal[0] == '-';
      // The strto functions set errno on failure but do not clear it on success, so an old ERANGE
      // would be taken for this number's.
      errno = 0;
      if (negative)
        (void)std::strtoll(literal.c_str(), nullptr, 10);
      else
        (void)std::strtoull(literal.c_str(), nullptr, 10);
      outOfRange = errno == ERANGE;
    } else {
      // 1e400 becomes infinity and is refused, while a tiny 1e-400 stays finite and passes.
      outOfRange = !std::isfinite(std::strtod(literal.c_str(), nullptr));
    }
    if (outOfRange) {
      i_ = start;
      return Fault("the number " + literal + " is out of range");
    }
    return true;
  }

  // A view only: the caller's text has to outlive the scan.
  std::string_view t_;
  size_t i_ = 0;
  int depthKeys_ = 0;  // 1 inside a root member's value, 2 inside a field's
  std::string record_, field_;
  JsonErrorPlace place_;
};

}  // namespace

JsonErrorPlace LocateJsonError(std::string_view text) { return Scan(text).Run(); }
