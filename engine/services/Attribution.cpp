/*
 * Writes each named event as one JSON line, stamped with the service clock and the channel that
 * Start stored; mutex_ guards the channel and the writing.
 */
#include "engine/services/Attribution.h"

#include "engine/core/Settings.h"
#include "engine/services/Analytics.h"
#include "engine/services/Properties.h"

namespace bw {

LocalAttribution::LocalAttribution()
    : file_("attribution.jsonl", Settings::GetInt("attribution.max_bytes", 256 << 10),
            static_cast<int>(Settings::GetInt("attribution.keep_files", 3))) {}

void LocalAttribution::Start(const std::string& appKey, const std::string& channel) {
  (void)appKey;  // a real service sends it; it has no business in a file
  std::lock_guard<std::mutex> lock(mutex_);
  channel_ = channel;
  started_ = true;
}

// Does not wait for Start: an event told earlier is written with an empty channel.
void LocalAttribution::Event(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string line = "{\"type\":\"event\",\"event\":";
  AppendJsonString(line, name);
  line += ",\"time\":";
  AppendJsonString(line, FormatLocalDateTime(ServiceNowMs()));
  line += ",\"channel\":";
  AppendJsonString(line, channel_);
  line += "}";
  file_.Append(line);
}

}  // namespace bw
