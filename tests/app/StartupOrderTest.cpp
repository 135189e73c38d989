/*
 * Runs start-up twice over: one test swaps each manager's initializer for a recorder and compares
 * the calls with slot order, the other lets the real initializers run and reads the records they
 * leave. Both build on GateFixture, which supplies the world, the start-up helper and the window
 * queries.
 */
#include "app/GameEnter.h"

#include <gtest/gtest.h>

#include "app/core/StartupManagers.h"
#include "data/tables/JsonDic.h"
#include "app/gate/GateFixture.h"
#include "engine/core/Scenes.h"
#include "garden/SandOfTimeMgr.h"
#include "island/IslanderMgr.h"
#include "island/NoticeMgr.h"

using GameEnterTest = GateFixture;

TEST_F(GameEnterTest, ManagersStartInTheirFixedOrderThenTheLoadingWindow) {
  InstallGame();
  std::vector<int> order;
  // After the folders installed theirs, every slot records itself.
  GameEnter::AddStartupHook([&] {
    // The hook has to be added before GameEnter is, because adding that component runs start-up on
    // the spot. i is captured by value, since the loop variable is gone by the time the recorders
    // are called.
    for (int i = 1; i <= StartupManagers::kCount; ++i)
      StartupManagers::SetInit(static_cast<StartupManager>(i), [&order, i] { order.push_back(i); });
  });
  entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  std::vector<int> want;
  for (int i = 1; i <= StartupManagers::kCount; ++i) want.push_back(i);
  EXPECT_EQ(order, want);
  EXPECT_TRUE(WinOpen("WinLoading")) << "the loading window opens inside start-up";
  EXPECT_TRUE(AlertOpen("AlertVerified"));
}

TEST_F(GameEnterTest, ANewPlayersManagersLeaveTheirRecordsSaved) {
  StartGame();
  // Islanders from the islander table, a level-1 sand of time, the feed's
  // collections, one rookie record per task row.
  EXPECT_EQ(PlayerDataUtil::islanderList()->size(), JsonDic::dicFrend.size());
  ASSERT_NE(PlayerDataUtil::TimeMachine(), nullptr);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->level, 1);
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, JsonDic::dicTimemachine.Get(1)->extretime * 60);
  EXPECT_NE(PlayerDataUtil::NoticePhoto(), nullptr);
  EXPECT_NE(PlayerDataUtil::AllFollowTask(), nullptr);
  EXPECT_EQ(PlayerDataUtil::UserRookieTasks()->size(), JsonDic::dicRookieTask.size());
  EXPECT_EQ(PlayerDataUtil::DailyTaskTimer(), clock().Local().day);
  EXPECT_TRUE(bw::Scenes::Has("GrowFlowersScene"));
  EXPECT_TRUE(bw::Scenes::Has("MainScene"));
}
