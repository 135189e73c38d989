#pragma once
// Event and user properties as the analytics and attribution services take
// them: an ordered list of (name, value), the value an integer, a double, a
// flag, a text or a local date and time. Written out as one JSON object.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bw {

// A moment shown in the local calendar ("2026-01-01 08:00:00.000").
struct LocalDateTime {
  int64_t unixMs = 0;
  bool operator==(const LocalDateTime&) const = default;
};

using PropValue = std::variant<int64_t, double, bool, std::string, LocalDateTime>;
using PropList = std::vector<std::pair<std::string, PropValue>>;

// Finds a property by name; null when absent.
const PropValue* FindProp(const PropList& props, std::string_view name);

// "yyyy-MM-dd HH:mm:ss.SSS" in the process time zone.
std::string FormatLocalDateTime(int64_t unixMs);

// JSON text: a string literal with its escapes, a value, an object of the
// list's members in order (a later member of the same name wins when read).
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonValue(std::string& out, const PropValue& value);
void AppendJsonObject(std::string& out, const PropList& props);

}  // namespace bw
