#pragma once
// The player's machine settings: service hosts, ids, keys and switches that
// must not live in code. One JSON object in "settings.json" in the data
// directory (or the file given by --settings), flat keys, read once at
// start-up. A key the file lacks reads as the default the caller gives, so
// the shipped defaults stay next to the code that uses them.
#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

class Settings {
 public:
  // Reads the file; a missing file is an empty set, a file that does not
  // parse as one JSON object is logged and ignored. True when it was read.
  static bool Load(const std::string& path);
  // "<data dir>/settings.json".
  static std::string DefaultPath();

  static std::string GetString(std::string_view key, std::string_view def);
  static int64_t GetInt(std::string_view key, int64_t def);
  static bool GetBool(std::string_view key, bool def);

  // For tests and tools: set or drop a value in memory.
  static void Set(std::string_view key, std::string_view value);
  static void Clear();
};

}  // namespace bw
