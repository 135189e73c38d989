/*
 * Checks the sand-of-time machine's time budget: how it is created, spent, refilled, enlarged by
 * levelling and topped up by videos. The manager is a shared instance whose level, freeTime and
 * videoTime are working copies of a record in PlayerDataUtil. SaveData writes them out and
 * UserTimeMachine reads them back, so the tests compare both sides.
 */
#include "garden/SandOfTimeMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "garden/GardenTaskHooks.h"
#include "support/GameWorld.h"

namespace {

class SandOfTimeMgrTest : public GameWorld {
 public:
  // UserTimeMachine runs for every test, so each starts with a stored machine; the first test
  // checks just what this call created for a new player. The hook captures this fixture and fills
  // its rookie list.
  SandOfTimeMgrTest() {
    GardenTaskHooks hooks;
    hooks.rookieTask = [this](GardenTaskHooks::Rookie k) { rookie.push_back(k); };
    GardenTaskHooks::Install(std::move(hooks));
    mgr = SandOfTimeMgr::Instance();
    mgr->UserTimeMachine();
  }
  // The table's value is multiplied by 60 to match the budget, which is counted in seconds: a row
  // of 5 would give 300.
  static int Capacity(int level) { return JsonDic::dicTimemachine.Get(level)->extretime * 60; }
  // Sets both parts and saves them, so the stored record agrees with the manager before a test
  // acts. The level stays as it was.
  void Budget(int freeTime, int videoTime) {
    mgr->freeTime = freeTime;
    mgr->videoTime = videoTime;
    mgr->SaveData();
  }
  SandOfTimeMgr* mgr = nullptr;
  std::vector<GardenTaskHooks::Rookie> rookie;
};

TEST_F(SandOfTimeMgrTest, ANewPlayersMachineIsLevelOneAndFull) {
  ASSERT_NE(PlayerDataUtil::TimeMachine(), nullptr);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->level, 1);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->freeTime, 0);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, Capacity(1));
  EXPECT_TRUE(mgr->isShow);
}

// The fields are overwritten after the save and not saved again, so 3, 5 and 77 can come back only
// from the stored record.
TEST_F(SandOfTimeMgrTest, ASavedMachineIsReadBackAsItIs) {
  Budget(5, 77);
  mgr->level = 3;
  mgr->SaveData();
  mgr->level = 1;
  mgr->freeTime = mgr->videoTime = 0;
  mgr->UserTimeMachine();
  EXPECT_EQ(mgr->level, 3);
  EXPECT_EQ(mgr->freeTime, 5);
  EXPECT_EQ(mgr->videoTime, 77);
}

// Row {50, 100, 120}: 50 come from the free time and 70 from the video time, which leaves 30. Row
// {50, 100, 400}: the 150 available are used up and 250 is returned.
TEST_F(SandOfTimeMgrTest, ConsumeTimeSpendsFreeTimeFirstAndAnswersWhatItDidNotCover) {
  struct Case {
    int freeTime, videoTime, asked;
    int uncovered, freeAfter, videoAfter;
  };
  const Case cases[] = {
      {0, 300, 200, 0, 0, 100},   // budget 300 s, 200 s left: skipped, 100 s remain
      {0, 100, 250, 150, 0, 0},   // budget 100 s, 250 s left: 150 s not covered
      {0, 200, 200, 0, 0, 0},     // exactly the budget
      {50, 100, 30, 0, 20, 100},  // less than the free time
      {50, 100, 50, 0, 0, 100},   // the free time exactly: taken from it, the rest (0) from the video time
      {50, 100, 120, 0, 0, 30},   // free time first, then video time
      {50, 100, 400, 250, 0, 0},  // both gone
  };
  for (const Case& c : cases) {
    Budget(c.freeTime, c.videoTime);
    EXPECT_EQ(mgr->consumeTime(c.asked), c.uncovered) << c.freeTime << "/" << c.videoTime << " asked " << c.asked;
    EXPECT_EQ(mgr->freeTime, c.freeAfter);
    EXPECT_EQ(mgr->videoTime, c.videoAfter);
    EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, c.videoAfter) << "saved";
  }
}

// With nothing to spend the answer is 0, not the 100 asked for. A fully covered request also
// answers 0, so the return value alone does not tell the two apart.
TEST_F(SandOfTimeMgrTest, AnEmptyBudgetSpendsNothingAndSavesNothing) {
  Budget(0, 0);
  EXPECT_FALSE(mgr->isTime(10));
  EXPECT_FALSE(Saves([&] { EXPECT_EQ(mgr->consumeTime(100), 0); }));
}

// The leftovers of 30 and 12 are replaced, not added to the new capacity, and the machine hidden
// just before is shown again.
TEST_F(SandOfTimeMgrTest, TheDailyRefillFillsTheBudgetAtTheCurrentLevel) {
  mgr->UpLevel();
  Budget(30, 12);
  mgr->IsShow(false);
  mgr->dailyUpdateTime();
  EXPECT_EQ(mgr->level, 2);
  EXPECT_EQ(mgr->videoTime, Capacity(2));
  EXPECT_EQ(mgr->freeTime, 0);
  EXPECT_TRUE(PlayerDataUtil::IsShowSandOfTime());
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, Capacity(2));
}

// Only the stored record is removed. The manager still holds level 2, and the new record takes its
// level from there.
TEST_F(SandOfTimeMgrTest, TheDailyRefillOfAPlayerWithoutAStoredMachineStoresOne) {
  mgr->level = 2;
  PlayerDataUtil::TimeMachine(nullptr);
  mgr->dailyUpdateTime();
  ASSERT_NE(PlayerDataUtil::TimeMachine(), nullptr);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->level, 2);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, Capacity(2));
}

TEST_F(SandOfTimeMgrTest, LevellingUpFillsTheNewCapacityAndOnlyTheFirstCountsTheRookieTask) {
  Budget(0, 10);
  mgr->UpLevel();
  EXPECT_EQ(mgr->level, 2);
  EXPECT_EQ(mgr->videoTime, Capacity(2));
  mgr->UpLevel();
  EXPECT_EQ(rookie, std::vector<GardenTaskHooks::Rookie>{GardenTaskHooks::Rookie::SAND_OF_TIME_LEVEL});
  // The top level has no row above it: nothing changes.
  int top = 1;
  while (SandOfTimeMgr::HasNext(top)) ++top;
  // The level is set directly, past UpLevel, to the first one without a successor. The 5 seconds
  // must stay as well, so a refused step does not refill the budget.
  mgr->level = top;
  Budget(0, 5);
  mgr->UpLevel();
  EXPECT_EQ(mgr->level, top);
  EXPECT_EQ(mgr->videoTime, 5);
}

// The seconds are added to what is left: 60 + 600 = 660, read from the stored record.
TEST_F(SandOfTimeMgrTest, AVideoAddsItsSecondsAndSaves) {
  Budget(0, 60);
  EXPECT_TRUE(Saves([&] { mgr->AddVideoTime(600); }));
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, 660);
}

}  // namespace
