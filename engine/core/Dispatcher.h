#pragma once
// Actions posted from any thread, run on the main thread at the start of
// the next frame in the order they were posted.
#include <functional>
#include <mutex>
#include <vector>

namespace bw {

class Dispatcher {
 public:
  void Post(std::function<void()> action);
  // Runs everything queued so far (actions posted while draining wait for
  // the next drain). Returns how many ran.
  size_t Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace bw
