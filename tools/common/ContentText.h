#pragma once
// Reading the content tables' JSON in the art tools: a member as text (a
// number in decimal) and the comma lists the tables use.
#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace contenttext {

inline std::string TextOf(simdjson::dom::element e) {
  std::string_view s;
  if (!e.get_string().get(s)) return std::string(s);
  int64_t i = 0;
  if (!e.get_int64().get(i)) return std::to_string(i);
  return {};
}

// "a,b,c" -> {"a", "b", "c"}; "" -> {}.
inline std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t c = s.find(',', start);
    out.emplace_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
    if (c == std::string_view::npos) break;
    start = c + 1;
  }
  return out;
}

}  // namespace contenttext
