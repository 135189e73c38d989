#pragma once
// The product-analytics service: an account id, super properties on every
// event, automatic events, events with properties and user properties
// (set once, add). Called on the main thread.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/Properties.h"

namespace bw {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // This device's id, the same on every run.
  virtual std::string DeviceId() = 0;
  virtual void Login(const std::string& accountId) = 0;
  virtual void SetSuperProperties(const PropList& props) = 0;
  virtual void EnableAutoTrack(bool on) = 0;
  virtual void Track(const std::string& event, const PropList& props) = 0;
  // Sets each property the user does not have yet.
  virtual void UserSetOnce(const PropList& props) = 0;
  // Adds each number to the user property of that name (missing: 0).
  virtual void UserAdd(const PropList& props) = 0;
};

// The local service: every event and user change is one JSON line in
// "analytics.jsonl" in the data directory (rotated at
// "analytics.max_bytes", keeping "analytics.keep_files" older files); the
// user properties live in "analytics_user.json", the device id in
// "analytics_device". Automatic events: "app_install" on the first run,
// "app_start" when switched on, "app_end" when the service goes.
//
//   {"type":"track","event":"ad_start","time":"2026-01-01 08:00:00.000",
//    "account_id":"...","device_id":"...","properties":{...}}
//   {"type":"user_set_once","time":...,"properties":{only what was set}}
//   {"type":"user_add","time":...,"properties":{...}}
class LocalAnalytics : public AnalyticsService {
 public:
  LocalAnalytics();
  ~LocalAnalytics() override;

  std::string DeviceId() override;
  void Login(const std::string& accountId) override;
  void SetSuperProperties(const PropList& props) override;
  void EnableAutoTrack(bool on) override;
  void Track(const std::string& event, const PropList& props) override;
  void UserSetOnce(const PropList& props) override;
  void UserAdd(const PropList& props) override;

  // The user properties as kept now.
  PropList UserProperties();
  const JsonLinesFile& file() const { return file_; }

 private:
  void Write(const char* type, const std::string* event, const PropList& props);
  void LoadUser();
  void SaveUser();
  std::string DeviceIdLocked();

  std::mutex mutex_;
  JsonLinesFile file_;
  std::string account_;
  std::string device_;
  bool installed_ = false;
  PropList super_;
  bool autoTrack_ = false;
  std::optional<PropList> user_;
};

// Milliseconds of the running world's clock (the system clock without one).
int64_t ServiceNowMs();

}  // namespace bw
