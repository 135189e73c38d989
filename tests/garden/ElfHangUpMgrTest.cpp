/*
 * Tests how long the hired fairy works and how that work ends, through the one shared
 * ElfHangUpMgr. A hire is a level and a start time, both also kept in the player data; the end
 * timer is derived from them and from the wall clock. The work can end by that timer, by StopElf,
 * at start-up or on the return from the background, and the end is then kept in SettlementTime
 * until SettlementFlower hands it to the plots. The fixture lets game time and wall time move
 * together or apart to reach each of these paths.
 */
#include "garden/ElfHangUpMgr.h"

#include <gtest/gtest.h>

#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "support/GameWorld.h"

namespace {

// The fairy's rows as 30, 30 and 60 minutes: level 1 works 30 min, level 2
// 60, level 3 120.
class ElfHangUpMgrTest : public GameWorld {
 public:
  // The rows are changed before the manager is initialised, so every work time in these tests
  // comes from them. Tests that call InitElfHangUpMgr again use it as a restart of the game.
  ElfHangUpMgrTest() {
    const int minutes[] = {30, 30, 60};
    for (int k = 1; k <= 3; ++k) JsonDic::dicLittlefairy.Get(k)->time = minutes[k - 1];
    Listen({MessageName::ELF_END, MessageName::ELF_SETTLEMENT, MessageName::ELF_START});
    mgr = ElfHangUpMgr::Instance();
    mgr->InitElfHangUpMgr();
  }
  int64_t Now() { return clock().UnixMs(); }
  TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
  // Game milliseconds until the end timer fires.
  int64_t ClockLeft() { return Timers().DueTime(ElfHangUpMgr::kClockTimer) - Timers().currentTime(); }
  void Hire() {
    // Level and start time come first, because the clock started last computes the end from both.
    mgr->SetIsStart(true, 1);
    mgr->SetStartTime(Now());
    mgr->StartElfHangUpClock();
  }
  // Wall and game time run together.
  void Run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 1000) Frame(1000);
  }
  // The application is away: only the wall clock moves.
  void Background(int64_t seconds) {
    // The wall clock moves before the message is sent, since the manager compares the hire with
    // the current time while handling it.
    clock().SetUnixMs(Now() + seconds * 1000);
    MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, static_cast<int>(seconds));
  }
  ElfHangUpMgr* mgr = nullptr;
};

TEST_F(ElfHangUpMgrTest, EachLevelAddsItsMinutesToTheWork) {
  // The rows add up: 30, then 30 + 30 = 60, then 30 + 30 + 60 = 120 minutes.
  EXPECT_EQ(ElfHangUpMgr::WorkSeconds(1), 30 * 60);
  EXPECT_EQ(ElfHangUpMgr::WorkSeconds(2), 60 * 60);
  EXPECT_EQ(ElfHangUpMgr::WorkSeconds(3), 120 * 60);
}

TEST_F(ElfHangUpMgrTest, ALevelUpAfterTenMinutesLeavesFiftyAndTheSecondMakesTwoHoursFromTheHire) {
  const int64_t hired = Now();
  Hire();
  EXPECT_EQ(ClockLeft(), 30 * 60 * 1000);
  Run(10 * 60 * 1000);
  mgr->SetLevelUp();
  // SetLevelUp changes only the level; the end timer follows when the clock is started again.
  mgr->StartElfHangUpClock();
  // Level 2 works 60 minutes from the hire, and 10 of them have passed.
  EXPECT_EQ(ClockLeft(), 50 * 60 * 1000);
  EXPECT_EQ(mgr->StartTime, hired) << "a level-up extends the same hire";
  mgr->SetLevelUp();
  mgr->StartElfHangUpClock();
  EXPECT_EQ(ClockLeft(), (120 - 10) * 60 * 1000);
  EXPECT_EQ(PlayerDataUtil::StartElfType(), 3);
  mgr->SetLevelUp();  // refused at the top
  EXPECT_EQ(mgr->StartType, 3);
}

TEST_F(ElfHangUpMgrTest, TheEndTimerEndsTheWorkAndKeepsItsEndForTheSettlement) {
  Hire();
  Run(30 * 60 * 1000);
  EXPECT_FALSE(mgr->isStart);
  EXPECT_EQ(mgr->StartType, 0);
  EXPECT_EQ(mgr->StartTime, 0);
  // The hire's own fields are cleared, so this is the only record of how far the work reached.
  EXPECT_EQ(mgr->SettlementTime, Now());
  EXPECT_FALSE(PlayerDataUtil::IsStartElf());
  EXPECT_EQ(PlayerDataUtil::ElfSettlementTime(), Now());
  EXPECT_EQ(SentCount(MessageName::ELF_END), 1);
}

TEST_F(ElfHangUpMgrTest, StoppingEndsTheWorkAtOnce) {
  Hire();
  Run(5000);
  mgr->StopElf();
  EXPECT_FALSE(mgr->isStart);
  // A timer left running would end the work a second time.
  EXPECT_FALSE(Timers().IsRunning(ElfHangUpMgr::kClockTimer));
  EXPECT_EQ(mgr->SettlementTime, Now());
  EXPECT_EQ(SentCount(MessageName::ELF_END), 1);
}

TEST_F(ElfHangUpMgrTest, ALevelTwoHireThatRanOutWhileTheGameWasClosedEndsAtStartUpAtItsOwnEnd) {
  // Three hours ago, while level 2 works for one: the hire ended two hours before this start-up.
  const int64_t start = Now() - 3 * 3600 * 1000;
  PlayerDataUtil::IsStartElf(true);
  PlayerDataUtil::StartElfType(2);
  PlayerDataUtil::ElfStartTime(start);
  mgr->InitElfHangUpMgr();
  EXPECT_FALSE(mgr->isStart);
  // The settlement ends with the hire, not with the moment the game was opened.
  EXPECT_EQ(mgr->SettlementTime, start + 60 * 60 * 1000);
  EXPECT_EQ(PlayerDataUtil::ElfSettlementTime(), start + 60 * 60 * 1000);
  EXPECT_FALSE(PlayerDataUtil::IsStartElf());
  EXPECT_EQ(PlayerDataUtil::StartElfType(), 0);
  EXPECT_EQ(PlayerDataUtil::ElfStartTime(), 0);
  EXPECT_EQ(SentCount(MessageName::ELF_END), 1);
}

TEST_F(ElfHangUpMgrTest, ARunningHireGoesOnAfterStartUpWithTheTimeItHasLeft) {
  PlayerDataUtil::IsStartElf(true);
  PlayerDataUtil::StartElfType(1);
  PlayerDataUtil::ElfStartTime(Now() - 600 * 1000);
  mgr->InitElfHangUpMgr();
  EXPECT_TRUE(mgr->isStart);
  // 600 s of the 30 minutes are used up, so the timer starts with 20.
  EXPECT_EQ(ClockLeft(), 20 * 60 * 1000);
}

TEST_F(ElfHangUpMgrTest, BackFromTheBackgroundTheEndTimerFollowsTheWallClock) {
  Hire();
  Background(20 * 60);
  EXPECT_TRUE(mgr->isStart);
  // Game time stood still while away, so the timer has to be set again: 30 - 20 = 10 minutes.
  EXPECT_EQ(ClockLeft(), 10 * 60 * 1000);
}

TEST_F(ElfHangUpMgrTest, AHireThatRanOutInTheBackgroundEndsWhereItsTimeEnded) {
  const int64_t hired = Now();
  Hire();
  Background(2 * 3600);
  EXPECT_FALSE(mgr->isStart);
  EXPECT_FALSE(Timers().IsRunning(ElfHangUpMgr::kClockTimer));
  EXPECT_EQ(mgr->SettlementTime, hired + 30 * 60 * 1000) << "no work credited after the hire";
  EXPECT_EQ(SentCount(MessageName::ELF_END), 1);
  EXPECT_EQ(SentCount(MessageName::ELF_SETTLEMENT), 0) << "the garden is not open";
}

TEST_F(ElfHangUpMgrTest, OpeningTheGardenWithTheFairyIdleAndNothingPendingSettlesNothing) {
  mgr->SettlementFlower();
  EXPECT_EQ(SentCount(MessageName::ELF_SETTLEMENT), 0);
  EXPECT_EQ(mgr->SettlementTime, 0);
}

TEST_F(ElfHangUpMgrTest, OpeningTheGardenSettlesUpToNowWhileWorkingAndClearsThePendingEnd) {
  Hire();
  Run(3000);
  // Neither a real time nor the cleared 0, so a listener that never ran is noticed.
  int64_t settledTo = -1;
  // The end has to be read inside the message, because SettlementFlower clears it before it
  // returns.
  MessageCenter::Instance().RigisterListener(
      MessageName::ELF_SETTLEMENT,
      MessageCenter::messageDelHandle::Function(nullptr, this, [&](const Message&) { settledTo = mgr->SettlementTime; }));
  mgr->SettlementFlower();
  EXPECT_EQ(settledTo, Now());
  EXPECT_EQ(mgr->SettlementTime, 0);
  EXPECT_EQ(PlayerDataUtil::ElfSettlementTime(), 0);
  EXPECT_FALSE(Core::Managers::UIMgr::g_Ins().IsExitsAlert("AlertLittleFairyTip")) << "nothing was settled";
}

TEST_F(ElfHangUpMgrTest, TheReportOpensWhenThePlotsCountedWork) {
  // Leaves an end pending without a hire, which is enough for SettlementFlower to send its
  // message.
  mgr->StopElf();
  // Plays the part of the plots: two waterings are counted during the message, and the report
  // opens because there is something to show.
  MessageCenter::Instance().RigisterListener(
      MessageName::ELF_SETTLEMENT,
      MessageCenter::messageDelHandle::Function(nullptr, this, [&](const Message&) { mgr->AddWaterNum(2); }));
  mgr->SettlementFlower();
  EXPECT_TRUE(Core::Managers::UIMgr::g_Ins().IsExitsAlert("AlertLittleFairyTip"));
}

}  // namespace
