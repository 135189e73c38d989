/*
 * Tests the sand-of-time machine popup and its refill and confirmation dialog against the shared
 * SandOfTimeMgr. Budget puts a known number of seconds into the manager before a window opens, and
 * the tests then compare the texts, the manager's fields and the saved player data. Extra time
 * comes in by a level-up paid in coins or by a video, where the press only asks for the video and
 * PayVideo delivers the reward. The dialog chooses its layout by the word before the comma in its
 * parameter.
 */
#include "garden/AlertSandOfTime.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/player/PlayerDataUtil.h"
#include "garden/AlertSandOfTimeYes.h"
#include "garden/HubPopupFixture.h"
#include "garden/SandOfTimeMgr.h"

namespace {

// Adds the entry 2030 to the player's function list and starts listening for the time update
// before a test body runs, so SentCount also covers the first message.
class AlertSandOfTimeTest : public HubPopupFixture {
 public:
  AlertSandOfTimeTest() {
    PlayerDataUtil::FunctionGuid()->push_back("2030");
    Listen({MessageName::SAND_OVER_UPDATE_TIME});
  }
  SandOfTimeMgr& Sand() { return *SandOfTimeMgr::Instance(); }
  // With freeTime at 0 the whole budget is videoTime, in seconds. SaveData brings the player's
  // record in line with the manager.
  void Budget(int videoTime) {
    Sand().freeTime = 0;
    Sand().videoTime = videoTime;
    Sand().SaveData();
  }
  static std::shared_ptr<TimemachineVo> Row(int level) { return SandOfTimeMgr::Row(level); }
};

TEST_F(AlertSandOfTimeTest, TheMachineShowsItsLevelItsPriceAndItsExtraTime) {
  Open<AlertSandOfTime>("AlertSandOfTime");
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/level_txt"), "Lv.1");
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/des_txt"), Row(1)->words);
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/Button/Text"), std::to_string(Row(1)->coins));
  // Level 1 holds 30 minutes, and the machine starts full.
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/Scrollbar/Amount_txt"), "额外时间：30:00");
  EXPECT_FALSE(Shown("AlertSandOfTime/viewLayer/addTimeBtn")) << "a full budget has no room for a video";
  EXPECT_EQ(EventNames(), std::vector<std::string>{"show_button"});
}

TEST_F(AlertSandOfTimeTest, TheAddTimeButtonNeedsRoomForOneVideosMinutes) {
  struct Case {
    int videoTime, extretime, addTime;
    bool offered;
  };
  // The budget counts in whole minutes: 1259 s is 20, and 20 + 10 fits into 30, while 1260 s is 21
  // and 31 does not. A negative budget also has room.
  const Case cases[] = {{0, 30, 10, true},    {1200, 30, 10, true}, {1259, 30, 10, true},
                        {1260, 30, 10, false}, {1800, 30, 10, false}, {-5, 30, 10, true}};
  for (const Case& c : cases)
    EXPECT_EQ(AlertSandOfTime::CanAddTime(c.videoTime, c.extretime, c.addTime), c.offered) << c.videoTime;
}

TEST_F(AlertSandOfTimeTest, LevellingUpPaysTheCoinsAndFillsTheNewCapacity) {
  PlayerDataUtil::UpdateCoins(Row(1)->coins, true);
  // Read after the grant, so the difference below is exactly the price of the level-up.
  const int before = PlayerDataUtil::Coins();
  Open<AlertSandOfTime>("AlertSandOfTime");
  Press("AlertSandOfTime/viewLayer/Button");
  EXPECT_EQ(PlayerDataUtil::Coins(), before - Row(1)->coins);
  EXPECT_EQ(Sand().level, 2);
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/level_txt"), "Lv.2");
  // The level-up raises the capacity from 30 to 45 minutes and fills it, so the old remainder does
  // not carry over as it was.
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/Scrollbar/Amount_txt"), "额外时间：45:00");
  EXPECT_EQ(Toast(), "时之砂升级成功！");
  EXPECT_EQ(rookie, std::vector<GardenTaskHooks::Rookie>{GardenTaskHooks::Rookie::SAND_OF_TIME_LEVEL});
}

TEST_F(AlertSandOfTimeTest, TooFewCoinsAskForTheShopAndChangeNothing) {
  while (PlayerDataUtil::Coins() > 0) PlayerDataUtil::UpdateCoins(PlayerDataUtil::Coins(), false);
  Open<AlertSandOfTime>("AlertSandOfTime");
  Press("AlertSandOfTime/viewLayer/Button");
  ASSERT_TRUE(ui().IsExitsAlert("AlertYesOrNo"));
  EXPECT_EQ(TextAt("AlertYesOrNo/Bg/Text"), "金币不足，是否前往商店？");
  // The fireflies are hidden while the question is open and come back when it is cancelled.
  EXPECT_FALSE(Shown("AlertSandOfTime/FireFliesYellowBig"));
  Press("AlertYesOrNo/Bg/Btn_Cancel");
  EXPECT_TRUE(Shown("AlertSandOfTime/FireFliesYellowBig"));
  EXPECT_EQ(Sand().level, 1);
}

TEST_F(AlertSandOfTimeTest, AVideoFromTheMachineAddsTheLevelsMinutes) {
  // An empty budget is needed here, since a full one hides the add-time button.
  Budget(0);
  Open<AlertSandOfTime>("AlertSandOfTime");
  ASSERT_TRUE(Shown("AlertSandOfTime/viewLayer/addTimeBtn"));
  Press("AlertSandOfTime/viewLayer/addTimeBtn");
  EXPECT_TRUE(Shown("AlertSandOfTime/videoLayer"));
  EXPECT_EQ(TextAt("AlertSandOfTime/videoLayer/levelTxt"), "看视频可增加时长：10:00");
  EXPECT_EQ(TextAt("AlertSandOfTime/videoLayer/words_txt"), "增加后剩余时长：10:00");
  Press("AlertSandOfTime/videoLayer/videoBtn");
  // The press has only asked for the video so far; the ten minutes arrive with PayVideo.
  EXPECT_EQ(Asked(), AdKeys::SAND_OF_TIME);
  PayVideo(AdKeys::SAND_OF_TIME);
  EXPECT_EQ(Sand().videoTime, 600);
  // The reward must reach the saved record as well as the manager, or it would be gone after a
  // restart.
  EXPECT_EQ(PlayerDataUtil::TimeMachine()->videoTime, 600);
  EXPECT_FALSE(Shown("AlertSandOfTime/videoLayer"));
  EXPECT_EQ(TextAt("AlertSandOfTime/viewLayer/Scrollbar/Amount_txt"), "额外时间：10:00");
  EXPECT_EQ(Toast(), "已补充时长！");
}

TEST_F(AlertSandOfTimeTest, AnEmptyBudgetIsRefilledByTheVideoOfTheRefillDialog) {
  Budget(0);
  // Stays empty until the callback runs, which tells a missing answer from an empty one.
  std::optional<std::string> answer;
  Open<AlertSandOfTimeYes>("AlertSandOfTimeYes", "InsufficientTime,250",
                           AlertCallBack::Function(nullptr, this, [&](const std::optional<std::string>& a) { answer = a; }));
  EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/title_txt"), "补充时长");
  EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/Text_1"), "看视频可增加时长：10:00");
  EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/Text_2"), "增加后剩余时长：10:00");
  EXPECT_FALSE(Shown("AlertSandOfTimeYes/Bg/Btn_Sure"));
  EXPECT_FALSE(Shown("AlertSandOfTimeYes/Bg/noShow"));
  Press("AlertSandOfTimeYes/Bg/Btn_addTime");
  EXPECT_EQ(Asked(), AdKeys::SAND_OF_TIME);
  PayVideo(AdKeys::SAND_OF_TIME);
  Frame();
  EXPECT_EQ(Sand().videoTime, 600);
  EXPECT_FALSE(ui().IsExitsAlert("AlertSandOfTimeYes"));
  // The answer is the word before the comma alone, without the 250.
  EXPECT_EQ(answer, std::optional<std::string>("InsufficientTime"));
  EXPECT_EQ(SentCount(MessageName::SAND_OVER_UPDATE_TIME), 1);
}

TEST_F(AlertSandOfTimeTest, TheConfirmationShowsWhatASpeedUpSpendsAndWhatIsLeft) {
  struct Case {
    int budget, seconds;
    const char* left;
  };
  // 300 - 200 leaves 100 s, shown as 01:40. A cost above the budget stops at 00:00 instead of
  // going negative, and a remainder of zero is red even when the budget covers the cost exactly.
  const Case cases[] = {{300, 200, "消耗后剩余时间：01:40"},
                        {100, 250, "消耗后剩余时间：<color=#FF0000FF>00:00</color>"},
                        {200, 200, "消耗后剩余时间：<color=#FF0000FF>00:00</color>"}};
  for (const Case& c : cases) {
    Budget(c.budget);
    Open<AlertSandOfTimeYes>("AlertSandOfTimeYes", "speed," + std::to_string(c.seconds));
    EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/title_txt"), "时之砂加速");
    EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/Text_2"), c.left) << c.budget << " " << c.seconds;
    EXPECT_FALSE(Shown("AlertSandOfTimeYes/Bg/Btn_addTime"));
    ui().CloseAllAlert();
  }
  Open<AlertSandOfTimeYes>("AlertSandOfTimeYes", "speed,200");
  EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/Text_1"), "本次消耗时间：03:20");
  // This press both stores the choice not to be asked again and closes the dialog.
  Press("AlertSandOfTimeYes/Bg/noShow");
  EXPECT_FALSE(PlayerDataUtil::IsShowSandOfTime());
  EXPECT_FALSE(ui().IsExitsAlert("AlertSandOfTimeYes"));
}

}  // namespace
