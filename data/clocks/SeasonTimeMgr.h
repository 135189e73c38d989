#pragma once
// The in-game calendar: six times of day of two real minutes each, game
// days of twelve minutes, weeks of seven days, seasons of 28 days, years of
// four seasons. Set at start-up from the whole minutes since the player's
// first start, then advanced one time of day by the repeating named timer
// "SeasonTimer" every 120000 ms of game time (which stands still in the
// background). Each step sends "ChangeTimeType" then "ChangeTimeTypeByGrwo";
// a new day first sends "ChangeSeason" (after day 28) and "ChangeDayAndWeek".
#include <cstdint>

#include "app/core/MonoSingleton.h"

class SeasonTimeData;

class SeasonTimeMgr : public MonoSingleton<SeasonTimeMgr> {
 public:
  static constexpr int min = 2;             // game minutes per step
  static constexpr int LoopTime = 120000;   // ms per step
  static constexpr const char* seasonTimer = "SeasonTimer";

  SeasonTimeData* seasonData = nullptr;

  // Start-up: sets the calendar from the origin (a new player's origin is
  // now) and starts the timer. A device clock before the origin counts as
  // the origin itself.
  void InitSeasonTimeManager();
  // Sets the calendar for t whole minutes since the origin.
  void SetFromMinutes(int64_t t);
  void CloseSeasonTime();
  // One step of the calendar (the timer's handler).
  void LoopTimeController();

 protected:
  void OnDestroy() override;
};
