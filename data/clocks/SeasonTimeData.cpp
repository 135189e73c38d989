/*
 * Sets the calendar's fields in memory; the start time alone is also passed on to the player
 * state.
 */
#include "data/clocks/SeasonTimeData.h"

#include "data/player/PlayerDataUtil.h"

void SeasonTimeData::SetStartTime(int64_t ms) {
  data_.StartDateTime = ms;
  PlayerDataUtil::UpdateStartTime(ms);
}

void SeasonTimeData::InitTime() {
  data_.TimeType = EnemuType::TimeType::Sunrise;
  data_.Week = EnemuType::Week::MON;
  data_.NowDay = 1;
  data_.Season = EnemuType::Season::Spring;
}
