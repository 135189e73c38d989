/*
 * Advances the game calendar held by SeasonTimeData and announces each step through MessageCenter.
 * InitSeasonTimeManager places the calendar by elapsed real time and starts a loop timer, whose
 * handler LoopTimeController moves on one time of day per tick until CloseSeasonTime clears the
 * timer. A tick carries forward from the stored state and does not look at the clock again.
 */
#include "data/clocks/SeasonTimeMgr.h"

#include "app/core/MessageCenter.h"
#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "data/clocks/ClockHooks.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"

namespace {
void Send(const char* name) { MessageCenter::Instance().SendMessage(name); }
}  // namespace

void SeasonTimeMgr::InitSeasonTimeManager() {
  seasonData = SeasonTimeData::Instance();
  if (!seasonData) return;
  const int64_t now = Utils::clockGetRealTimeHaoMiao();
  const int64_t start = PlayerDataUtil::StartTime();
  if (start == 0) {
    seasonData->SetStartTime(now);
    seasonData->InitTime();
  } else {
    seasonData->SetStartTime(start);
    SetFromMinutes(now > start ? (now - start) / 60000 : 0);
  }
  PureSingleton<TimerManager>::instance().doLoop(seasonTimer, LoopTime,
                                                 Handler(this, &SeasonTimeMgr::LoopTimeController));
}

// Works by division alone: t = 1000 gives time of day 500 % 6 = 2, day 83 % 28 + 1 = 28, week day
// 83 % 7 = 6 and season 2.
void SeasonTimeMgr::SetFromMinutes(int64_t t) {
  if (!seasonData) seasonData = SeasonTimeData::Instance();
  if (!seasonData) return;
  if (t < 0) t = 0;
  seasonData->UpdateTimeType(static_cast<EnemuType::TimeType>(t / 2 % 6));
  seasonData->UpdateDay(static_cast<int>(t / 12 % 28) + 1);
  seasonData->UpdateWeek(static_cast<EnemuType::Week>(t / 12 % 7));
  seasonData->UpdateSeason(static_cast<EnemuType::Season>(t / 336 % 4));
}

void SeasonTimeMgr::CloseSeasonTime() { PureSingleton<TimerManager>::instance().clearTimer(seasonTimer); }

void SeasonTimeMgr::OnDestroy() { CloseSeasonTime(); }

void SeasonTimeMgr::LoopTimeController() {
  if (!seasonData) seasonData = SeasonTimeData::Instance();
  if (!seasonData) return;
  using T = EnemuType::TimeType;
  using W = EnemuType::Week;
  using S = EnemuType::Season;
  if (seasonData->GetTimeType() == T::Night) {
    seasonData->UpdateTimeType(T::Sunrise);
    const W week = seasonData->GetWeek();
    seasonData->UpdateWeek(week == W::SUN ? W::MON : static_cast<W>(static_cast<int>(week) + 1));
    // The hook runs with the new time of day and week day but still the old day number and season.
    if (const auto& morning = ClockHooks::Current().dayBegan) morning();
    if (seasonData->GetDay() == 28) {
      seasonData->UpdateDay(1);
      const S season = seasonData->GetSeason();
      if (season == S::Winter) {
        // A year is 112 days, exactly 16 weeks, so the reset to MON agrees with a week that has
        // kept step with the days.
        seasonData->InitTime();
      } else {
        seasonData->UpdateSeason(static_cast<S>(static_cast<int>(season) + 1));
      }
      Send(MessageName::CHANGE_SEASON);
    } else {
      seasonData->UpdateDay(seasonData->GetDay() + 1);
    }
    Send(MessageName::CHANGE_DAY_WEEK);
  } else {
    seasonData->UpdateTimeType(static_cast<T>(static_cast<int>(seasonData->GetTimeType()) + 1));
  }
  Send(MessageName::CHANGE_TIME_TYPE);
  Send(MessageName::CHANGE_TIME_TYPE_BY_GROW);
}
