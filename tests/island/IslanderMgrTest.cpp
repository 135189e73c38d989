/*
 * Tests the order in which the islander list is returned, the matching of an islander's visiting
 * days and times against the season calendar, and the saving of a landing stamp. The tests share
 * state through singletons: each sets the player data or calendar first, then asks the manager or
 * data script for the answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "island/IslanderDataScript.h"
#include "island/IslanderMgr.h"
#include "support/GameWorld.h"

namespace {

using IslanderData = IslanderDataScript::IslanderData;

class IslanderMgrTest : public GameWorld {
 public:
  // Static, so it needs no test instance; fields not given here keep their defaults.
  static Ref<IslanderData> Make(int id, int unlockLev, bool signedIn) {
    auto d = std::make_shared<IslanderData>();
    d->ID = id;
    d->unlockLev = unlockLev;
    d->isSignIn = signedIn;
    return d;
  }
};

}  // namespace

TEST_F(IslanderMgrTest, AllIslandersByUnlockLevelVisitorsFirstThenId) {
  auto dic = NewDic<int, Ref<IslanderData>>();
  // Levels order first: 3 and 2 at level 1, then 5, 1 and 4 at level 3. Signed-in 3 and 5 lead
  // their levels, and 1 precedes 4 by id.
  for (auto d : {Make(4, 3, false), Make(2, 1, false), Make(3, 1, true), Make(1, 3, false), Make(5, 3, true)})
    dic->Set(d->ID, d);
  PlayerDataUtil::islanderList(dic);
  std::vector<int> ids;
  for (const auto& d : IslanderDataScript::Instance()->GetAllIslander()) ids.push_back(d->ID);
  EXPECT_EQ(ids, (std::vector<int>{3, 2, 5, 1, 4}));
}

TEST_F(IslanderMgrTest, VisitingDaysAndTimesFollowTheCalendar) {
  IslanderMgr* mgr = IslanderMgr::Instance();
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  IslanderData d;
  EXPECT_FALSE(mgr->CheckWeek(d));  // no visiting days at all
  EXPECT_FALSE(mgr->CheckTimeType(d));
  // Monday matches the 1 and Sunday the 7, so both ends of the week are covered; Tuesday matches
  // neither.
  d.WeekTimeList = std::make_shared<std::vector<int>>(std::vector<int>{1, 7});
  d.DayTimeList = std::make_shared<std::vector<int>>(std::vector<int>{6});
  calendar->UpdateWeek(EnemuType::Week::MON);
  calendar->UpdateTimeType(EnemuType::TimeType::Sunrise);
  EXPECT_TRUE(mgr->CheckWeek(d));
  EXPECT_FALSE(mgr->CheckTimeType(d));
  calendar->UpdateWeek(EnemuType::Week::SUN);
  calendar->UpdateTimeType(EnemuType::TimeType::Night);
  EXPECT_TRUE(mgr->CheckWeek(d));
  EXPECT_TRUE(mgr->CheckTimeType(d));
  calendar->UpdateWeek(EnemuType::Week::TUE);
  EXPECT_FALSE(mgr->CheckWeek(d));
}

TEST_F(IslanderMgrTest, ALandingStampIsSaved) {
  auto all = IslanderDataScript::Instance()->GetAllIslander();
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(Saves([&] { IslanderMgr::Instance()->SetIslanderLandingTime(all[0], 1234, 2); }));
  EXPECT_EQ(all[0]->LanderTime, 1234);
  EXPECT_EQ(all[0]->LanderIndex, 2);
  // Reads the stamp back through the player data, not through the pointer that was passed in.
  EXPECT_EQ(PlayerDataUtil::islanderList()->Get(all[0]->ID)->LanderTime, 1234);
}
