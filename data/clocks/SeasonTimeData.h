#pragma once
// The in-game calendar's state, in memory only: the origin (the player's
// first start) and today's time of day, week day, day of the season and
// season. Rebuilt from the origin at every start.
#include <cstdint>

#include "app/core/MonoSingleton.h"
#include "app/core/EnemuType.h"

class SeasonTimeData : public MonoSingleton<SeasonTimeData> {
 public:
  struct MyData {
    int64_t StartDateTime = 0;  // Unix ms of the first start
    EnemuType::TimeType TimeType = EnemuType::TimeType::Sunrise;
    EnemuType::Week Week = EnemuType::Week::MON;
    int NowDay = 1;  // 1 to 28
    EnemuType::Season Season = EnemuType::Season::Spring;
  };

  EnemuType::TimeType GetTimeType() const { return data_.TimeType; }
  int GetDay() const { return data_.NowDay; }
  EnemuType::Week GetWeek() const { return data_.Week; }
  EnemuType::Season GetSeason() const { return data_.Season; }
  int64_t GetStartTime() const { return data_.StartDateTime; }

  // Stores the origin here and in the player state (saves).
  void SetStartTime(int64_t ms);
  void UpdateTimeType(EnemuType::TimeType t) { data_.TimeType = t; }
  void UpdateDay(int day) { data_.NowDay = day; }
  void UpdateWeek(EnemuType::Week w) { data_.Week = w; }
  void UpdateSeason(EnemuType::Season s) { data_.Season = s; }
  // The start of a year: Sunrise, MON, day 1, Spring.
  void InitTime();

 private:
  MyData data_;
};
