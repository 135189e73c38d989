#pragma once
// Where a content text stops being JSON, for the message that stops
// start-up: the line and column (1-based, columns in characters), the root
// member (record) and the member of that record (field) being read, and
// what is wrong there. Run only after the parser refused a text.
#include <cstddef>
#include <string>
#include <string_view>

struct JsonErrorPlace {
  bool found = false;
  size_t line = 0;
  size_t column = 0;
  bool inRecord = false;  // inside a root member's value
  std::string record;
  bool inField = false;  // inside a member of that record
  std::string field;
  std::string what;
};

JsonErrorPlace LocateJsonError(std::string_view text);
