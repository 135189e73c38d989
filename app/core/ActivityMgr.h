#pragma once
// Dated activity windows, read on the game's clock (local calendar time).
#include "engine/core/Clock.h"

// A local date and time of an activity window.
struct ActivityDate {
  int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct ActivityTime {
  static constexpr ActivityDate ChristmasStartTime{2021, 12, 17, 0, 0, 0};
  static constexpr ActivityDate ChristmasEndTime{2022, 1, 16, 0, 0, 0};
};

class ActivityMgr {
 public:
  // True when the local clock now is strictly after startTime and strictly
  // before endTime.
  static bool CheckActivityTime(const ActivityDate& startTime, const ActivityDate& endTime);
  static bool CheckActivityTime(const ActivityDate& startTime, const ActivityDate& endTime, const bw::LocalTime& now);
};
