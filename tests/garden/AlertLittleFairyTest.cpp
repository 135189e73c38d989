/*
 * Drives the fairy popup through its buttons and reward videos, then compares its labels, the
 * state in ElfHangUpMgr and the messages sent. Working() puts that shared manager into a hire with
 * a chosen time left, and the popup is opened on top of it. Time left is not stored: it follows
 * from the level's work time and the start time, so tests move the start time or the clock.
 */
#include "garden/AlertLittleFairy.h"

#include <gtest/gtest.h>

#include "app/core/TimerManager.h"
#include "data/player/PlayerDataUtil.h"
#include "garden/AlertLittleFairyTip.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/HubPopupFixture.h"

namespace {

class AlertLittleFairyTest : public HubPopupFixture {
 public:
  // Names the two messages that the tests count with SentCount().
  AlertLittleFairyTest() { Listen({MessageName::ELF_START, MessageName::ELF_END}); }
  ElfHangUpMgr& Fairy() { return *ElfHangUpMgr::Instance(); }
  // A hire of that level with `left` seconds of work to go.
  void Working(int level, int64_t left) {
    Fairy().SetIsStart(true, level);
    // Moves the start into the past, in milliseconds. Level 1 works 1800 seconds, so with 600 left
    // the hire began 1200 seconds, or 1200000 ms, ago.
    Fairy().SetStartTime(Now() - (ElfHangUpMgr::WorkSeconds(level) - left) * 1000);
    Fairy().StartElfHangUpClock();
  }
  AlertLittleFairy* OpenFairy() { return Open<AlertLittleFairy>("AlertLittleFairy"); }
};

TEST_F(AlertLittleFairyTest, AnIdleFairyOffersTheHireAndClearsTheDailyBadge) {
  // Set first, so that the false read after opening proves the popup cleared it.
  PlayerDataUtil::IsTodayShowLittleFairyRed(true);
  ASSERT_NE(OpenFairy(), nullptr);
  EXPECT_FALSE(PlayerDataUtil::IsTodayShowLittleFairyRed());
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/stateText"), "空闲中");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/nameText"), JsonDic::dicLittlefairy.Get(1)->name);
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/BtnHire/tipText"), "持续30min");
  EXPECT_TRUE(Shown("AlertLittleFairy/bg/BtnHire"));
  for (const char* hidden : {"bg/LevelUpBtns", "bg/BtnHired", "bg/maxText", "bg/timeText"})
    EXPECT_FALSE(Shown(std::string("AlertLittleFairy/") + hidden)) << hidden;
  // Opening the popup is enough to report both events; no button has been pressed yet.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"show_button", "fairy_start"}));
}

TEST_F(AlertLittleFairyTest, TheHireVideoStartsTheWorkAndTellsThePlotsAndTheRookieChain) {
  OpenFairy();
  // The press just asks for the video. The work starts when the video pays out.
  Press("AlertLittleFairy/bg/BtnHire");
  EXPECT_EQ(Asked(), AdKeys::LITTLE_FARIY_START);
  PayVideo(AdKeys::LITTLE_FARIY_START);
  EXPECT_TRUE(Fairy().isStart);
  EXPECT_EQ(Fairy().StartType, 1);
  EXPECT_EQ(Fairy().StartTime, Now());
  EXPECT_TRUE(PlayerDataUtil::IsStartElf());
  EXPECT_EQ(SentCount(MessageName::ELF_START), 1);
  EXPECT_EQ(rookie, std::vector<GardenTaskHooks::Rookie>{GardenTaskHooks::Rookie::ELF});
  EXPECT_EQ(Toast(), "小精灵开始新的工作！");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/stateText"), "工作中");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/wordText"), "可升级次数：2");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/timeText"), "剩余时间：00:30:00");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/LevelUpBtns/BtnLevelUp/tipText"), "增加30min");
  // A second hire video while working changes nothing.
  PayVideo(AdKeys::LITTLE_FARIY_START);
  EXPECT_EQ(SentCount(MessageName::ELF_START), 1);
}

TEST_F(AlertLittleFairyTest, TheCountdownFollowsTheGameClockAndTheWallClockAfterTheBackground) {
  Working(1, 600);
  OpenFairy();
  // Five frames of 1000 ms take 600 seconds down to 595, shown as 00:09:55.
  for (int i = 0; i < 5; ++i) Frame(1000);
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/timeText"), "剩余时间：00:09:55");
  clock().SetUnixMs(Now() + 300 * 1000);
  // The clock has jumped 300 seconds, so 595 becomes 295, or 00:04:55. No frame is run in between:
  // the message itself must refresh the label.
  MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, 300);
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/timeText"), "剩余时间：00:04:55");
}

TEST_F(AlertLittleFairyTest, ALevelUpNeedsMoreThanTwoMinutesOfWorkLeft) {
  struct Case {
    int64_t left;
    bool allowed;
  };
  // The two sides of the limit: 121 seconds is enough, exactly 120 is refused.
  for (const Case& c : {Case{121, true}, Case{120, false}}) {
    SCOPED_TRACE(c.left);
    Working(1, c.left);
    OpenFairy();
    // Cleared in each round, so the request made at 121 seconds cannot be taken for one at 120.
    SDKMgr::Ins()->showAdMenuKey = AdKeys::Null;
    Press("AlertLittleFairy/bg/LevelUpBtns/BtnLevelUp");
    EXPECT_EQ(Asked(), c.allowed ? AdKeys::LITTLE_FARIY_LEVEL_UP : AdKeys::Null);
    if (!c.allowed) {
      EXPECT_EQ(Toast(), "小精灵雇佣时间快结束了，无法升级小精灵");
    }
    ui().CloseAllAlert();
    ui().CloseAllTips();
  }
}

TEST_F(AlertLittleFairyTest, TheLevelUpVideoAddsTheNextLevelsMinutesToTheSameHire) {
  Working(1, 1200);
  const int64_t started = Fairy().StartTime;
  OpenFairy();
  PayVideo(AdKeys::LITTLE_FARIY_LEVEL_UP);
  EXPECT_EQ(Fairy().StartType, 2);
  EXPECT_EQ(Fairy().StartTime, started);
  // The start stays 10 minutes back while the total grows from 30 to 60 minutes, which leaves 50.
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/timeText"), "剩余时间：00:50:00");
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/LevelUpBtns/BtnLevelUp/tipText"), "增加60min");
  PayVideo(AdKeys::LITTLE_FARIY_LEVEL_UP);
  EXPECT_EQ(Fairy().StartType, 3);
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/wordText"), "可升级次数：0");
  EXPECT_FALSE(Shown("AlertLittleFairy/bg/LevelUpBtns"));
  EXPECT_TRUE(Shown("AlertLittleFairy/bg/BtnHired"));
  EXPECT_TRUE(Shown("AlertLittleFairy/bg/maxText"));
}

TEST_F(AlertLittleFairyTest, StoppingAsksFirstAndEndsTheWorkOnYes) {
  Working(2, 1800);
  OpenFairy();
  Press("AlertLittleFairy/bg/LevelUpBtns/BtnStop");
  ASSERT_TRUE(ui().IsExitsAlert("AlertYesOrNo"));
  EXPECT_EQ(TextAt("AlertYesOrNo/Bg/Text"), "是否停止雇佣小精灵？");
  // Cancelling keeps the work going, and the question can then be asked again.
  Press("AlertYesOrNo/Bg/Btn_Cancel");
  EXPECT_TRUE(Fairy().isStart);
  Press("AlertLittleFairy/bg/LevelUpBtns/BtnStop");
  Press("AlertYesOrNo/Bg/Btn_Sure");
  EXPECT_FALSE(Fairy().isStart);
  EXPECT_EQ(SentCount(MessageName::ELF_END), 1);
  EXPECT_EQ(TextAt("AlertLittleFairy/bg/stateText"), "空闲中");
  // The popup stays open after the stop, so its countdown timer has to be ended here too.
  EXPECT_FALSE(PureSingleton<TimerManager>::instance().IsRunning(AlertLittleFairy::kClockTimer));
}

TEST_F(AlertLittleFairyTest, TheReportShowsTheWorkAndClosingItZeroesTheCounts) {
  ElfHangUpMgr& f = Fairy();
  f.AddWaterNum(3);
  f.AddCoinNum(120);
  f.AddExpNum(45);
  Open<AlertLittleFairyTip>("AlertLittleFairyTip");
  EXPECT_EQ(TextAt("AlertLittleFairyTip/bg/Text"), AlertLittleFairyTip::ReportText(3, 120, 45));
  // Spelled out in full, since the line above compares the popup just with ReportText() itself.
  // The arguments are waterings, coins and experience, in that order.
  EXPECT_EQ(AlertLittleFairyTip::ReportText(3, 120, 45),
            "本次小精灵帮你浇水<color=#9D82C0>3</color>次，收获金\n币<color=#9D82C0>120</color>，收获经验"
            "<color=#9D82C0>45</color>");
  Press("AlertLittleFairyTip/bg/Button");
  EXPECT_FALSE(ui().IsExitsAlert("AlertLittleFairyTip"));
  // Zeroed on closing, so the next report does not count this work again.
  EXPECT_EQ(f.wateringNum, 0);
  EXPECT_EQ(f.AddCoin, 0);
  EXPECT_EQ(f.AddExp, 0);
}

}  // namespace
