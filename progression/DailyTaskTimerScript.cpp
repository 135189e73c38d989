#include "progression/DailyTaskTimerScript.h"

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/World.h"

void DailyTaskTimerScript::InitDailyTaskTimeManager() {
  CheckDay();
  PureSingleton<TimerManager>::instance().doLoop("DailyTaskTimer", 3600000, {this, &DailyTaskTimerScript::CheckDay});
}

void DailyTaskTimerScript::CheckDay() {
  int day = world().clock().Local().day;
  auto tasks = PlayerDataUtil::dailyTask();
  if (day == PlayerDataUtil::DailyTaskTimer() && tasks && !tasks->empty()) return;
  if (day != PlayerDataUtil::DailyTaskTimer()) {
    // The store's day setter resets the daily store, the daily tasks and
    // the daily video counts, and saves.
    PlayerDataUtil::DailyTaskTimer(day);
  } else {
    PlayerDataUtil::dailyTask(PlayerDataUtil::GetIdLsit());
  }
}

void DailyTaskTimerScript::OnDestroy() { PureSingleton<TimerManager>::instance().clearTimer("DailyTaskTimer"); }
