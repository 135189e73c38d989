#pragma once
// The one source of time. Wall time (Unix ms and local calendar time), real
// time since launch (runs while paused) and scaled game time (frozen while
// paused). Game time advances only in Tick(), once per frame.
#include <cstdint>
#include <memory>

namespace bw {

struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 4;  // 0 = Sunday
  int yearDay = 0;  // 0-365
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Wall time as Unix epoch milliseconds.
  virtual int64_t UnixMs() const = 0;
  // Monotonic microseconds; only differences matter.
  virtual int64_t MonotonicMicros() const = 0;

  // Local calendar time of UnixMs() in the process time zone.
  LocalTime Local() const;
  static LocalTime ToLocal(int64_t unixMs);

  // Seconds since the clock was made (or last Reset), paused or not.
  double RealtimeSinceStartup() const;
  // Scaled game time in seconds and in whole microseconds.
  double Time() const { return static_cast<double>(gameMicros_) / 1e6; }
  int64_t GameMicros() const { return gameMicros_; }
  int64_t GameMillis() const { return gameMicros_ / 1000; }
  double DeltaTime() const { return static_cast<double>(deltaMicros_) / 1e6; }
  double UnscaledDeltaTime() const { return static_cast<double>(unscaledDeltaMicros_) / 1e6; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  // Called once at the start of every frame.
  void Tick();
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // Puts game time and the launch origin back to zero at "now".
  void Reset();

 protected:
  void Start();

 private:
  int64_t originMicros_ = 0;
  int64_t lastMicros_ = 0;
  int64_t gameMicros_ = 0;
  int64_t deltaMicros_ = 0;
  int64_t unscaledDeltaMicros_ = 0;
  float timeScale_ = 1.0f;
  bool paused_ = false;
  bool started_ = false;
};

class SystemClock : public Clock {
 public:
  SystemClock();
  int64_t UnixMs() const override;
  int64_t MonotonicMicros() const override;
};

// A clock that moves only when told. Advance moves wall and monotonic time
// together; SetUnixMs changes the wall clock alone.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t unixMs = 1767225600000LL);  // 2026-01-01 00:00 UTC
  int64_t UnixMs() const override { return unixMs_; }
  int64_t MonotonicMicros() const override { return monoMicros_; }
  void AdvanceMs(int64_t ms) { AdvanceMicros(ms * 1000); }
  void AdvanceMicros(int64_t us);
  void SetUnixMs(int64_t ms) { unixMs_ = ms; }

 private:
  int64_t unixMs_;
  int64_t monoMicros_ = 0;
  int64_t wallRemainderMicros_ = 0;
};

}  // namespace bw
