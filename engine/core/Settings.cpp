/*
 * Reads a flat JSON object into a map of texts behind a mutex, and turns a text into a number or
 * switch only when a getter asks for one. Load, Set and Clear write to the same store, so the
 * latest write to a key wins.
 */
#include "engine/core/Settings.h"

#include <simdjson.h>

#include <charconv>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"

namespace bw {
namespace {

struct Store {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> values;
};

Store& store() {
  static Store s;
  static bool registered = [] {
    // The map is emptied in place under its lock, since a struct that holds a mutex cannot be
    // assigned a fresh value.
    Resets::Register([] {
      std::lock_guard<std::mutex> lock(s.mutex);
      s.values.clear();
    });
    return true;
  }();
  (void)registered;
  return s;
}

// Copies the value out under the lock, so the getters can parse and log without holding it.
bool Lookup(std::string_view key, std::string& out) {
  Store& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

std::string Settings::DefaultPath() { return Paths::DataDir() + "/settings.json"; }

bool Settings::Load(const std::string& path) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  simdjson::dom::object obj;
  auto error = parser.load(path).get(root);
  if (error == simdjson::IO_ERROR) return false;  // no file: defaults
  // The error is tested first because root holds no element after a failed parse.
  if (error || root.get_object().get(obj)) {
    Log::Warn("settings: ", path, " is not one JSON object; using the defaults");
    return false;
  }
  // Collected apart from the store, so the lock is held only for the merge; a key repeated in the
  // file keeps its last value.
  std::map<std::string, std::string, std::less<>> values;
  for (auto field : obj) {
    std::string key(field.key);
    simdjson::dom::element v = field.value;
    switch (v.type()) {
      case simdjson::dom::element_type::STRING: values[key] = std::string(v.get_string().value_unsafe()); break;
      case simdjson::dom::element_type::INT64: values[key] = std::to_string(v.get_int64().value_unsafe()); break;
      case simdjson::dom::element_type::UINT64: values[key] = std::to_string(v.get_uint64().value_unsafe()); break;
      case simdjson::dom::element_type::BOOL: values[key] = v.get_bool().value_unsafe() ? "true" : "false"; break;
      // to_string writes six decimals, so 2.0 is kept as "2.000000" and GetInt refuses it.
      case simdjson::dom::element_type::DOUBLE: values[key] = std::to_string(v.get_double().value_unsafe()); break;
      default: Log::Warn("settings: ", key, ": only texts, numbers and switches are read"); break;
    }
  }
  Store& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Keys already in the store that the file lacks keep their values.
  for (auto& [k, v] : values) s.values[k] = v;
  return true;
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
  std::string v;
  return Lookup(key, v) ? v : std::string(def);
}

int64_t Settings::GetInt(std::string_view key, int64_t def) {
  std::string v;
  if (!Lookup(key, v)) return def;
  int64_t n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The whole text must be consumed: "12px" stops at 'p' and gives the default, as does a number
  // too large for 64 bits.
  if (ec != std::errc() || p != v.data() + v.size()) {
    Log::Warn("settings: ", key, " is not a whole number; using ", def);
    return def;
  }
  return n;
}

bool Settings::GetBool(std::string_view key, bool def) {
  std::string v;
  if (!Lookup(key, v)) return def;
  // A JSON 1 is stored as "1" and so reads as true; other spellings, such as "True" or "yes", give
  // the default.
  if (v == "true" || v == "1") return true;
  if (v == "false" || v == "0") return false;
  Log::Warn("settings: ", key, " is not a switch; using the default");
  return def;
}

void Settings::Set(std::string_view key, std::string_view value) {
  Store& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values[std::string(key)] = std::string(value);
}

void Settings::Clear() {
  Store& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values.clear();
}

}  // namespace bw
