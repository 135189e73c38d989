#pragma once
// The day-change check: at start-up and every hour, a new day of the month
// resets the daily counters and draws a new daily task list.
#include "app/core/MonoSingleton.h"

class DailyTaskTimerScript : public MonoSingleton<DailyTaskTimerScript> {
 public:
  void InitDailyTaskTimeManager();
  // The check itself (also what the hourly timer runs).
  void CheckDay();

 protected:
  void OnDestroy() override;
};
