/*
 * Keeps analytics in local files: each event or user change becomes one JSON line through Write,
 * while user properties are held in memory and mirrored to a file of their own. The service
 * methods lock mutex_ and then call private helpers that expect it to be held; the mutex is not
 * recursive, so a helper must not call back into a locking method. The device id and the user
 * properties are read from disk on first need and served from memory after that.
 */
#include "engine/services/Analytics.h"

#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace bw {

int64_t ServiceNowMs() {
  if (World* w = World::Current()) return w->clock().UnixMs();
  return SystemClock().UnixMs();
}

LocalAnalytics::LocalAnalytics()
    : file_("analytics.jsonl", Settings::GetInt("analytics.max_bytes", 1 << 20),
            static_cast<int>(Settings::GetInt("analytics.keep_files", 3))) {}

// The line is written only if auto tracking is still on, and it carries no super properties. file_
// is a member, so it still exists while this body runs.
LocalAnalytics::~LocalAnalytics() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (autoTrack_) {
    std::string event = "app_end";
    Write("track", &event, {});
  }
}

std::string LocalAnalytics::DeviceId() {
  std::lock_guard<std::mutex> lock(mutex_);
  return DeviceIdLocked();
}

// The caller holds mutex_. A missing or malformed file fails the test for 32 lowercase hex digits,
// so a new id is drawn, four random bits per digit, and saved. Only that path sets installed_,
// which is how a first run is recognised.
std::string LocalAnalytics::DeviceIdLocked() {
  if (!device_.empty()) return device_;
  std::string path = Paths::DataDir() + "/analytics_device";
  std::ifstream in(path);
  std::getline(in, device_);
  bool ok = device_.size() == 32 && device_.find_first_not_of("0123456789abcdef") == std::string::npos;
  if (!ok) {
    std::random_device rd;
    static const char kHex[] = "0123456789abcdef";
    device_.clear();
    for (int i = 0; i < 32; ++i) device_.push_back(kHex[rd() & 15]);
    Paths::EnsureDataDir();
    std::ofstream(path, std::ios::trunc) << device_ << "\n";
    installed_ = true;
  }
  return device_;
}

void LocalAnalytics::Login(const std::string& accountId) {
  std::lock_guard<std::mutex> lock(mutex_);
  account_ = accountId;
}

void LocalAnalytics::SetSuperProperties(const PropList& props) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& p : props) {
    bool replaced = false;
    for (auto& q : super_)
      if (q.first == p.first) q.second = p.second, replaced = true;
    if (!replaced) super_.push_back(p);
  }
}

void LocalAnalytics::EnableAutoTrack(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (on && !autoTrack_) {
    // installed_ means nothing until the id has been looked up, so the lookup comes before the
    // test.
    DeviceIdLocked();
    if (installed_) {
      std::string install = "app_install";
      Write("track", &install, {});
    }
    std::string start = "app_start";
    Write("track", &start, {});
  }
  autoTrack_ = on;
}

void LocalAnalytics::Track(const std::string& event, const PropList& props) {
  std::lock_guard<std::mutex> lock(mutex_);
  PropList all = super_;
  all.insert(all.end(), props.begin(), props.end());
  Write("track", &event, all);
}

// The caller holds mutex_. A null event leaves out the "event" key, as the user records do.
void LocalAnalytics::Write(const char* type, const std::string* event, const PropList& props) {
  std::string line = "{\"type\":";
  AppendJsonString(line, type);
  if (event) {
    line += ",\"event\":";
    AppendJsonString(line, *event);
  }
  line += ",\"time\":";
  AppendJsonString(line, FormatLocalDateTime(ServiceNowMs()));
  line += ",\"account_id\":";
  AppendJsonString(line, account_);
  line += ",\"device_id\":";
  AppendJsonString(line, DeviceIdLocked());
  line += ",\"properties\":";
  AppendJsonObject(line, props);
  line += "}";
  file_.Append(line);
}

void LocalAnalytics::LoadUser() {
  if (user_) return;
  // Filled before reading, so a missing or unreadable file leaves an empty list that is not read
  // again, and the callers can dereference user_.
  user_.emplace();
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  simdjson::dom::object obj;
  std::string path = Paths::DataDir() + "/analytics_user.json";
  auto error = parser.load(path).get(root);
  if (error == simdjson::IO_ERROR) return;
  if (error || root.get_object().get(obj)) {
    Log::Warn("analytics: ", path, " is unreadable; user properties start again");
    return;
  }
  for (auto [key, value] : obj) {
    PropValue v;
    // The order matters: get_double also accepts whole numbers, so trying it first would turn a
    // stored 3 into 3.0. Nulls, arrays and nested objects match no branch and are dropped.
    if (int64_t i; !value.get_int64().get(i)) v = i;
    else if (double d; !value.get_double().get(d)) v = d;
    else if (bool b; !value.get_bool().get(b)) v = b;
    else if (std::string_view s; !value.get_string().get(s)) v = std::string(s);
    else continue;
    user_->emplace_back(std::string(key), std::move(v));
  }
}

void LocalAnalytics::SaveUser() {
  std::string text;
  AppendJsonObject(text, *user_);
  Paths::EnsureDataDir();
  std::string path = Paths::DataDir() + "/analytics_user.json";
  {
    // Written beside the real file and renamed over it once flushed, so a failed write leaves the
    // previous file as it was. The inner block closes the stream before the rename.
    std::ofstream out(path + ".tmp", std::ios::trunc | std::ios::binary);
    out << text << "\n";
    if (!out.flush()) {
      Log::Warn("analytics: cannot write ", path);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(path + ".tmp", path, ec);
}

void LocalAnalytics::UserSetOnce(const PropList& props) {
  std::lock_guard<std::mutex> lock(mutex_);
  LoadUser();
  PropList set;
  for (const auto& p : props) {
    // Looking in set as well makes the first of two equal names in one call win.
    if (FindProp(*user_, p.first) || FindProp(set, p.first)) continue;
    // A date is kept as the text it is shown as.
    PropValue v = p.second;
    if (auto* d = std::get_if<LocalDateTime>(&v)) v = FormatLocalDateTime(d->unixMs);
    set.emplace_back(p.first, v);
  }
  if (set.empty()) return;
  user_->insert(user_->end(), set.begin(), set.end());
  SaveUser();
  Write("user_set_once", nullptr, set);
}

void LocalAnalytics::UserAdd(const PropList& props) {
  std::lock_guard<std::mutex> lock(mutex_);
  LoadUser();
  PropList added;
  for (const auto& p : props) {
    bool isInt = std::holds_alternative<int64_t>(p.second);
    if (!isInt && !std::holds_alternative<double>(p.second)) continue;  // only numbers add
    PropValue* have = nullptr;
    for (auto& q : *user_)
      if (q.first == p.first) have = &q.second;
    if (!have) {
      user_->emplace_back(p.first, isInt ? PropValue(int64_t{0}) : PropValue(0.0));
      have = &user_->back().second;
    }
    auto num = [](const PropValue& v) -> double {
      if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
      if (auto* d = std::get_if<double>(&v)) return *d;
      return 0;
    };
    // Two integers stay an integer: 2 plus 3 is 5. Other pairs go through double: 2 plus 0.5 is
    // 2.5, and a text or bool value counts as 0, so the number replaces it.
    if (isInt && std::holds_alternative<int64_t>(*have))
      *have = std::get<int64_t>(*have) + std::get<int64_t>(p.second);
    else
      *have = num(*have) + num(p.second);
    added.push_back(p);
  }
  if (added.empty()) return;
  SaveUser();
  Write("user_add", nullptr, added);
}

PropList LocalAnalytics::UserProperties() {
  std::lock_guard<std::mutex> lock(mutex_);
  LoadUser();
  return *user_;
}

}  // namespace bw
