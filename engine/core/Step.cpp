/*
 * Awaiting a timed wait writes the wait kind and an absolute deadline into the promise, which the
 * world then compares with its clock; a signal is a flag that stays set once fired.
 */
#include "engine/core/Step.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bw {

void Step::promise_type::unhandled_exception() {
  try {
    // Rethrowing the exception in flight recovers its type for the log.
    throw;
  } catch (const std::exception& e) {
    Log::Error("step ended by exception: ", e.what());
  } catch (...) {
    Log::Error("step ended by unknown exception");
  }
  done = true;
}

void WaitSeconds::await_suspend(Step::Handle h) const {
  auto& p = h.promise();
  p.wait = StepWait::GameTime;
  p.until = World::Current()->clock().Time() + seconds;
}

void WaitRealSeconds::await_suspend(Step::Handle h) const {
  auto& p = h.promise();
  p.wait = StepWait::RealTime;
  p.until = World::Current()->clock().RealtimeSinceStartup() + seconds;
}

void SignalState::Fire() {
  std::lock_guard<std::mutex> lock(mutex_);
  fired_ = true;
}

bool SignalState::Fired() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

}  // namespace bw
