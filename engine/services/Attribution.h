#pragma once
// The install-attribution service: started with an app key and a channel,
// then told named events. Called on the main thread.
#include <mutex>
#include <string>

#include "engine/services/JsonLinesFile.h"

namespace bw {

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(const std::string& appKey, const std::string& channel) = 0;
  virtual void Event(const std::string& name) = 0;
};

// The local service: one JSON line per event in "attribution.jsonl" in the
// data directory (rotated like the analytics file, at
// "attribution.max_bytes"). The app key is never written out.
//
//   {"type":"event","event":"event_5","time":"...","channel":"vorlin"}
class LocalAttribution : public AttributionService {
 public:
  LocalAttribution();
  void Start(const std::string& appKey, const std::string& channel) override;
  void Event(const std::string& name) override;

  bool started() const { return started_; }
  const JsonLinesFile& file() const { return file_; }

 private:
  std::mutex mutex_;
  JsonLinesFile file_;
  std::string channel_;
  bool started_ = false;
};

}  // namespace bw
