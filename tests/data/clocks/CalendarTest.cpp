// The in-game calendar: set from the minutes since the first start, then
// one time of day per 120 s of game time.
#include <gtest/gtest.h>

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "data/clocks/ClockHooks.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/clocks/SeasonTimeMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "support/GameWorld.h"

namespace {

using T = EnemuType::TimeType;
using W = EnemuType::Week;
using S = EnemuType::Season;

class CalendarTest : public GameWorld {
 public:
  CalendarTest() { Listen({"ChangeSeason", "ChangeDayAndWeek", "ChangeTimeType", "ChangeTimeTypeByGrwo"}); }
  SeasonTimeMgr& mgr() { return *SeasonTimeMgr::Instance(); }
  SeasonTimeData& data() { return *SeasonTimeData::Instance(); }
  // Starts the calendar again with the first start `minutes` ago.
  void StartedAgo(int64_t minutes) {
    mgr().CloseSeasonTime();
    PlayerDataUtil::StartTime(world().clock().UnixMs() - minutes * 60000);
    mgr().InitSeasonTimeManager();
  }
  struct Day {
    T time;
    W week;
    int day;
    S season;
    bool operator==(const Day&) const = default;
  };
  Day Now() { return {data().GetTimeType(), data().GetWeek(), data().GetDay(), data().GetSeason()}; }
};

void PrintTo(const CalendarTest::Day& d, std::ostream* os) {
  *os << "{time " << static_cast<int>(d.time) << ", week " << static_cast<int>(d.week) << ", day " << d.day
      << ", season " << static_cast<int>(d.season) << "}";
}

}  // namespace

TEST_F(CalendarTest, StartUpStates) {
  struct Case {
    int64_t t;
    Day day;
  };
  const Case cases[] = {
      {0, {T::Sunrise, W::MON, 1, S::Spring}},   {11, {T::Night, W::MON, 1, S::Spring}},
      {12, {T::Sunrise, W::TUE, 2, S::Spring}},  {335, {T::Night, W::SUN, 28, S::Spring}},
      {336, {T::Sunrise, W::MON, 1, S::Summer}}, {1343, {T::Night, W::SUN, 28, S::Winter}},
      {1344, {T::Sunrise, W::MON, 1, S::Spring}},
      // A device clock before the first start reads as the first start.
      {-90, {T::Sunrise, W::MON, 1, S::Spring}},
  };
  for (const Case& c : cases) {
    StartedAgo(c.t);
    EXPECT_EQ(Now(), c.day) << "t = " << c.t;
  }
}

TEST_F(CalendarTest, ANewPlayersOriginIsNowAndSaved) {
  mgr().CloseSeasonTime();
  PlayerDataUtil::StartTime(0);
  EXPECT_TRUE(Saves([&] { mgr().InitSeasonTimeManager(); }));
  EXPECT_EQ(PlayerDataUtil::StartTime(), world().clock().UnixMs());
  EXPECT_EQ(data().GetStartTime(), world().clock().UnixMs());
  EXPECT_EQ(Now(), (Day{T::Sunrise, W::MON, 1, S::Spring}));
}

TEST_F(CalendarTest, StepsAndTheirMessages) {
  int mornings = 0;
  ClockHooks hooks;
  hooks.dayBegan = [&] { ++mornings; };
  ClockHooks::Install(hooks);
  StartedAgo(1343);  // the last time of day of the year
  // The first step comes a whole period after start-up.
  Frame(119000);
  EXPECT_TRUE(Sent().empty());
  Frame(1000);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ChangeSeason", "ChangeDayAndWeek", "ChangeTimeType",
                                               "ChangeTimeTypeByGrwo"}));
  EXPECT_EQ(Now(), (Day{T::Sunrise, W::MON, 1, S::Spring}));
  EXPECT_EQ(mornings, 1);
  // Within a day: the time of day alone.
  Frame(120000);
  EXPECT_EQ(Sent().size(), 6u);
  EXPECT_EQ(Now(), (Day{T::Morning, W::MON, 1, S::Spring}));
  // A day change within the season.
  StartedAgo(11);
  Frame(120000);
  EXPECT_EQ(std::vector<std::string>(Sent().begin() + 6, Sent().end()),
            (std::vector<std::string>{"ChangeDayAndWeek", "ChangeTimeType", "ChangeTimeTypeByGrwo"}));
  EXPECT_EQ(Now(), (Day{T::Sunrise, W::TUE, 2, S::Spring}));
  // Game time that jumps catches up step by step.
  StartedAgo(0);
  Frame(12 * 60000);
  EXPECT_EQ(Now(), (Day{T::Sunrise, W::TUE, 2, S::Spring}));
}
