/*
 * Writes property lists as JSON by appending to a string the caller owns, so nested pieces build
 * up in one buffer. AppendJsonObject hands names to AppendJsonString and values to
 * AppendJsonValue, which picks the form by the type held. Nothing is kept between calls.
 */
#include "engine/services/Properties.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"

namespace bw {

// Searches from the back so that the last duplicate wins: with a=1 followed by a=2 it finds 2. The
// pointer refers into the list and is good only while the list is unchanged.
const PropValue* FindProp(const PropList& props, std::string_view name) {
  for (auto it = props.rbegin(); it != props.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

std::string FormatLocalDateTime(int64_t unixMs) {
  LocalTime t = Clock::ToLocal(unixMs);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return buf;
}

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('"');
  // The bytes are read as unsigned so that UTF-8 bytes from 0x80 up do not compare as below 0x20;
  // they are copied as they are.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

void AppendJsonValue(std::string& out, const PropValue& value) {
  struct Visit {
    std::string& out;
    void operator()(int64_t v) { out += std::to_string(v); }
    void operator()(double v) {
      // JSON has no infinities or NaN.
      if (!std::isfinite(v)) {
        out += "null";
        return;
      }
      // The shortest text that reads back as the same double.
      char buf[32];
      // 2.0 comes out as "2" and is extended to 2.0 below, while 1e+30 already has an exponent and
      // stays.
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      out.append(buf, r.ptr);
      // Keep a whole double a number with a fraction, so readers see a double.
      if (std::string_view(buf, r.ptr - buf).find_first_of(".eE") == std::string_view::npos) out += ".0";
    }
    void operator()(bool v) { out += v ? "true" : "false"; }
    void operator()(const std::string& v) { AppendJsonString(out, v); }
    void operator()(const LocalDateTime& v) { AppendJsonString(out, FormatLocalDateTime(v.unixMs)); }
  };
  std::visit(Visit{out}, value);
}

void AppendJsonObject(std::string& out, const PropList& props) {
  out.push_back('{');
  bool first = true;
  for (const auto& [name, value] : props) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, name);
    out.push_back(':');
    AppendJsonValue(out, value);
  }
  out.push_back('}');
}

}  // namespace bw
