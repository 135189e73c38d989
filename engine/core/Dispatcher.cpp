/*
 * Passes actions between threads through a locked queue; Drain swaps the queue out and runs it
 * unlocked, so an action may itself call Post without deadlock.
 */
#include "engine/core/Dispatcher.h"

namespace bw {

void Dispatcher::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(action));
}

size_t Dispatcher::Drain() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    run.swap(queue_);
  }
  for (auto& a : run) a();
  return run.size();
}

size_t Dispatcher::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

}  // namespace bw
