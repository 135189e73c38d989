/*
 * Turns monotonic readings into frame deltas and a running game time, kept in whole microseconds.
 * Tick measures from lastMicros_, scales the difference and adds it; Resume moves lastMicros_
 * forward to leave out the pause. Derived clocks supply the raw readings.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace bw {

LocalTime Clock::ToLocal(int64_t unixMs) {
  int64_t secs = unixMs / 1000;
  int64_t ms = unixMs % 1000;
  // Division truncates toward zero: -1 ms gives 0 s and -1 ms, which becomes -1 s and 999 ms.
  if (ms < 0) {
    ms += 1000;
    secs -= 1;
  }
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.millisecond = static_cast<int>(ms);
  lt.weekday = tm.tm_wday;
  lt.yearDay = tm.tm_yday;
  return lt;
}

LocalTime Clock::Local() const { return ToLocal(UnixMs()); }

void Clock::Start() {
  originMicros_ = MonotonicMicros();
  lastMicros_ = originMicros_;
  started_ = true;
}

void Clock::Reset() {
  Start();
  gameMicros_ = deltaMicros_ = unscaledDeltaMicros_ = 0;
  paused_ = false;
}

double Clock::RealtimeSinceStartup() const {
  return static_cast<double>(MonotonicMicros() - originMicros_) / 1e6;
}

void Clock::Tick() {
  if (!started_) Start();
  int64_t now = MonotonicMicros();
  unscaledDeltaMicros_ = now - lastMicros_;
  if (unscaledDeltaMicros_ < 0) unscaledDeltaMicros_ = 0;
  lastMicros_ = now;
  if (paused_) {
    deltaMicros_ = 0;
    return;
  }
  // The fraction is dropped each frame: 16667 at scale 0.5 adds 8333.
  deltaMicros_ = static_cast<int64_t>(static_cast<double>(unscaledDeltaMicros_) * timeScale_);
  gameMicros_ += deltaMicros_;
}

void Clock::Pause() {
  if (paused_) return;
  // Must come before paused_ is set, or Tick would return early and lose the time since the last
  // frame.
  Tick();  // game time counts up to the moment of the pause
  paused_ = true;
}

void Clock::Resume() {
  if (!paused_) return;
  paused_ = false;
  lastMicros_ = MonotonicMicros();  // the time away is not game time
}

// Start reads a virtual method, so it is called here and not in the base constructor, where the
// override is not yet reachable.
SystemClock::SystemClock() { Start(); }

int64_t SystemClock::UnixMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::MonotonicMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock(int64_t unixMs) : unixMs_(unixMs) { Start(); }

void FakeClock::AdvanceMicros(int64_t us) {
  monoMicros_ += us;
  wallRemainderMicros_ += us;
  // Carries what is below a millisecond: two advances of 600 add 0 ms, then 1 ms with 200 left
  // over.
  unixMs_ += wallRemainderMicros_ / 1000;
  wallRemainderMicros_ %= 1000;
}

}  // namespace bw
