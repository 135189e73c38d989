// The plot's state machine on the fake clock: the period rule, the cycle of
// one growth state, the resynchronisations on opening, on resume and by the
// fairy's settlement, mutation, harvest reset and the relay.
#include <gtest/gtest.h>

#include "app/ui/UIMgr.h"
#include "garden/GardenMessageBodies.h"
#include "tests/garden/GardenFixture.h"

using Core::Managers::UIMgr;

namespace {
using FT = FlowerType;
using ST = StageTyope;

class FlowerScriptTest : public GardenWorld {};

TEST_F(FlowerScriptTest, TheRelayKeepsRelayingAfterTheGardenWasHidden) {
  Saved(1, "103", FT::MATURE, ST::HARVEST, 10);
  Open();
  layer->SetActive(false);  // a full-screen window over the garden
  Frame();
  layer->SetActive(true);
  Frame();
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, std::string("1"));
  EXPECT_EQ(Plot(1).flowerType, FT::EMPTY);
  EXPECT_EQ(Record(1), nullptr);
}

}  // namespace

TEST(FlowerPeriodTest, SeasonShortensInSinglePrecision) {
  struct Case {
    int growTime;
    bool inSeason;
    int period;
  };
  const Case cases[] = {{100, true, 90}, {15, true, 13}, {1, true, 0},     {0, true, 0},      {60, true, 54},
                        {15, false, 15}, {0, false, 0},  {2000000, true, 1800000}, {7, true, 6}, {1999999, true, 1799999}};
  for (const Case& c : cases) {
    SeedVo seed;
    seed.growTime = c.growTime;
    EXPECT_EQ(FlowerScript::Period(seed, c.inSeason), c.period) << c.growTime << (c.inSeason ? " in season" : "");
  }
}

TEST(FlowerPeriodTest, SeasonListsNameSeasonsOneToFour) {
  struct Case {
    const char* seedTime;
    int season;  // 0 Spring .. 3 Winter
    bool in;
  };
  const Case cases[] = {{"1", 0, true},   {"1,2", 1, true}, {"2,3", 0, false}, {"", 0, false},
                        {"4", 3, true},   {" 2", 1, true},  {"0", 0, false},   {"1,,3", 2, true},
                        {"x,1", 0, true}, {"12", 0, false}};
  for (const Case& c : cases) {
    SeedVo seed;
    seed.seed_time = c.seedTime;
    EXPECT_EQ(FlowerScript::IsSeasonAt(seed, c.season), c.in) << '"' << c.seedTime << "\" season " << c.season;
  }
}

TEST_F(FlowerScriptTest, ALockedPlotOpensWithTheLevel) {
  PlayerDataUtil::Level()->level = 2;
  Open();
  EXPECT_EQ(Plot(3).flowerType, FT::EMPTY);  // level 2
  EXPECT_EQ(Plot(4).flowerType, FT::UNLOCK);  // level 3
  PlayerDataUtil::Level()->level = 3;
  Plot(4).CheckLock("4");
  EXPECT_EQ(Plot(4).flowerType, FT::EMPTY);
  // A plot opened by videos is open whatever the level.
  PlayerDataUtil::AddFlowerState("FLOWERPOT_8", "8");
  Plot(8).CheckLock("8");
  EXPECT_EQ(Plot(8).flowerType, FT::EMPTY);
}

TEST_F(FlowerScriptTest, OneGrowthStateIsWaterWaitCollect) {
  Open();
  FlowerScript& p = Plot(1);
  p.UpdateState(Stack("103", 1));  // out of season in spring: 60 s
  EXPECT_EQ(p.flowerType, FT::SEED);
  EXPECT_EQ(p.stageType, ST::WATERING);
  EXPECT_EQ(Record(1)->stageType, ST::WATERING);
  Frame();  // the planting pop ends (this plot has none to show)
  EXPECT_FALSE(p.isAnim);
  EXPECT_FALSE(Counting(p));  // planting starts no countdown

  p.FlowerTypeClick(nullptr, nullptr);  // water
  EXPECT_EQ(p.stageType, ST::TIMEING);
  EXPECT_FALSE(Counting(p));  // not before the watering pop ends
  Frame();
  EXPECT_TRUE(Counting(p));
  EXPECT_EQ(p.time, 60);
  Run(59000);
  EXPECT_EQ(p.stageType, ST::TIMEING);
  Run(1000);
  EXPECT_EQ(p.stageType, ST::REAPCOINS);
  EXPECT_EQ(p.flowerType, FT::SPROUTING);
  EXPECT_FALSE(Counting(p));
  EXPECT_EQ(Record(1)->flowerType, FT::SPROUTING);

  const int coins = Coins(), exp = Exp();
  p.FlowerTypeClick(nullptr, nullptr);  // collect
  EXPECT_EQ(Coins(), coins + Seed("103").rewardCoins);
  EXPECT_EQ(Exp(), exp + Seed("103").rewardEXP);
  EXPECT_EQ(p.stageType, ST::WATERING);
  EXPECT_TRUE(UIMgr::g_Ins().IsExitsTips("TipsTipView"));
}

TEST_F(FlowerScriptTest, CollectingAtMaturityLeadsToHarvestAndTheResetEmptiesThePlot) {
  Saved(2, "103", FT::MATURE, ST::REAPCOINS, 10);
  Open();
  FlowerScript& p = Plot(2);
  p.FlowerTypeClick(nullptr, nullptr);
  EXPECT_EQ(p.stageType, ST::HARVEST);
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, std::string("2"));
  EXPECT_EQ(p.flowerType, FT::EMPTY);
  EXPECT_EQ(p.stageType, ST::NONE);
  EXPECT_EQ(Record(2), nullptr);
  EXPECT_EQ(p.seedId, "103");  // kept for a re-summon
}

TEST_F(FlowerScriptTest, OpeningSettlesAtMostOnePeriodAndPaysNothing) {
  struct Case {
    int64_t ago;
    FT type;
    ST stage;
    int time;
    bool counting;
  };
  // seed 103: 60 s periods in spring.
  const Case cases[] = {
      {59, FT::SEED, ST::TIMEING, 1, true},
      {61, FT::SPROUTING, ST::REAPCOINS, 0, false},
      {86400 * 7, FT::SPROUTING, ST::REAPCOINS, 0, false},
      {60, FT::SEED, ST::TIMEING, 0, true},  // e = g: not settled, ends on the first tick
  };
  for (const Case& c : cases) {
    Saved(1, "103", FT::SEED, ST::TIMEING, c.ago);
    const int coins = Coins();
    FlowerScript& p = Plot(1);
    p.stageType = ST::NONE;
    p.flowerType = FT::EMPTY;
    p.time = 0;
    PureSingleton<TimerManager>::instance().clearTimer(p.TimerName());
    p.Info("1");
    EXPECT_EQ(p.flowerType, c.type) << c.ago;
    EXPECT_EQ(p.stageType, c.stage) << c.ago;
    EXPECT_EQ(p.time, c.time) << c.ago;
    EXPECT_EQ(Counting(p), c.counting) << c.ago;
    EXPECT_EQ(Coins(), coins) << c.ago;
  }
  // e = g: the first tick ends the period.
  Run(1000);
  EXPECT_EQ(Plot(1).stageType, ST::REAPCOINS);
}

TEST_F(FlowerScriptTest, WateringAndWaitingPlotsStartNoCountdownOnResume) {
  Saved(1, "103", FT::SEED, ST::WATERING, 5);
  Saved(2, "103", FT::SEEDLING, ST::REAPCOINS, 5);
  Saved(3, "103", FT::MATURE, ST::HARVEST, 5);
  Open();
  Resume(10);
  for (int id : {1, 2, 3}) EXPECT_FALSE(Counting(Plot(id))) << id;
  EXPECT_EQ(Plot(1).stageType, ST::WATERING);
}

TEST_F(FlowerScriptTest, ResumeWithoutTheFairyAdvancesOneStateAndWaitsForThePlayer) {
  Saved(1, "103", FT::SEED, ST::TIMEING, 0);
  Open();
  const int coins = Coins();
  Resume(86400 * 3);
  EXPECT_EQ(Plot(1).flowerType, FT::SPROUTING);
  EXPECT_EQ(Plot(1).stageType, ST::REAPCOINS);
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(Counting(Plot(1)));
}

TEST_F(FlowerScriptTest, ResumeWithTheFairySettlesWholePeriods) {
  struct Case {
    FT type;
    ST stage;
    int64_t elapsedTenths;  // in tenths of a period
    FT after;
    ST afterStage;
    int periodsPaid;
  };
  const Case cases[] = {
      {FT::SEED, ST::TIMEING, 25, FT::SEEDLING, ST::TIMEING, 2},
      {FT::GROWUP, ST::TIMEING, 30, FT::MATURE, ST::HARVEST, 1},
      {FT::SEEDLING, ST::TIMEING, 11, FT::GROWUP, ST::TIMEING, 1},
      {FT::SEED, ST::TIMEING, 1000, FT::MATURE, ST::HARVEST, 4},
      // The coins of a period already over are collected, not lost.
      {FT::MATURE, ST::REAPCOINS, 20, FT::MATURE, ST::HARVEST, 1},
      {FT::SPROUTING, ST::REAPCOINS, 15, FT::SEEDLING, ST::TIMEING, 2},
  };
  const int g = 60;
  for (const Case& c : cases) {
    PlayerDataUtil::flowerlist()->clear();
    Saved(1, "103", c.type, c.stage, 0);
    Fairy().isStart = false;
    Open();
    Hire();
    const int coins = Coins(), exp = Exp();
    Resume(g * c.elapsedTenths / 10);
    const std::string what = std::to_string(static_cast<int>(c.type)) + " after " + std::to_string(c.elapsedTenths);
    EXPECT_EQ(Plot(1).flowerType, c.after) << what;
    EXPECT_EQ(Plot(1).stageType, c.afterStage) << what;
    EXPECT_EQ(Coins() - coins, c.periodsPaid * Seed("103").rewardCoins) << what;
    EXPECT_EQ(Exp() - exp, c.periodsPaid * Seed("103").rewardEXP) << what;
    EXPECT_EQ(Counting(Plot(1)), c.afterStage == ST::TIMEING) << what;
    PureSingleton<TimerManager>::instance().clearTimer(Plot(1).TimerName());
  }
}

TEST_F(FlowerScriptTest, AfterABulkResumeTheRecordKeepsTheTimeAlreadyRun) {
  Saved(1, "103", FT::SEED, ST::TIMEING, 0);
  Open();
  Hire();
  Resume(150);  // 2.5 periods of 60 s
  EXPECT_EQ(Plot(1).time, 60 - 30);
  // The period that runs began 30 s ago; a restart now finds 30 s left,
  // not a whole new period.
  EXPECT_EQ(Record(1)->time, Now() - 30 * 1000);
  Fairy().isStart = false;
  Plot(1).Info("1");
  EXPECT_EQ(Plot(1).time, 30);
}

TEST_F(FlowerScriptTest, APeriodOfZeroNeverDividesByZero) {
  Seed("103").growTime = 0;
  Seed("101").growTime = 1;  // in season: 0
  Saved(1, "103", FT::SEED, ST::TIMEING, 5);
  Saved(2, "101", FT::SPROUTING, ST::TIMEING, 5);
  Saved(3, "103", FT::SEED, ST::WATERING, 5);
  Open();
  Hire(10);
  Resume(3);
  EXPECT_EQ(Plot(1).stageType, ST::HARVEST);
  EXPECT_EQ(Plot(2).stageType, ST::HARVEST);
  Fairy().SettlementTime = Now();
  MessageCenter::Instance().SendMessage(MessageName::ELF_SETTLEMENT);
  EXPECT_EQ(Plot(3).stageType, ST::HARVEST);
  EXPECT_EQ(Plot(3).flowerType, FT::MATURE);
}

TEST_F(FlowerScriptTest, TheFairysSettlementPaysAndCountsTheWork) {
  // Hired 200 s ago; plot 1 was growing since 10 s after the hire, plot 2
  // since 30 s before it; plot 3 waits with its coins.
  const int64_t start = Now() - 200 * 1000;
  Saved(1, "103", FT::SEED, ST::TIMEING, 190);
  Saved(2, "103", FT::SEED, ST::TIMEING, 230);
  Saved(3, "103", FT::SPROUTING, ST::REAPCOINS, 230);
  ElfHangUpMgr& f = Fairy();
  f.isStart = true;
  f.StartTime = start;
  f.SettlementTime = Now();
  Open();
  const int coins = Coins();
  MessageCenter::Instance().SendMessage(MessageName::ELF_SETTLEMENT);
  // 190 s: three periods, 10 s into the fourth state's period.
  EXPECT_EQ(Plot(1).flowerType, FT::GROWUP);
  EXPECT_EQ(Plot(1).stageType, ST::TIMEING);
  EXPECT_EQ(Plot(1).time, 50);
  EXPECT_EQ(Record(1)->time, Now() - 10 * 1000);
  // Counted from the hire: 200 s, three periods; the 30 s it had run before
  // the hire count against the period left.
  EXPECT_EQ(Plot(2).flowerType, FT::GROWUP);
  EXPECT_EQ(Plot(2).time, 60 - 20 - 30);
  EXPECT_TRUE(Counting(Plot(2)));
  // Its waiting coins first, then the three periods left to maturity.
  EXPECT_EQ(Plot(3).flowerType, FT::MATURE);
  EXPECT_EQ(Plot(3).stageType, ST::HARVEST);
  const int rc = Seed("103").rewardCoins;
  EXPECT_EQ(Coins() - coins, (3 + 3 + 1 + 3) * rc);
  EXPECT_EQ(f.wateringNum, 9);
  EXPECT_EQ(f.AddCoin, 10 * rc);
  EXPECT_EQ(f.AddExp, 10 * Seed("103").rewardEXP);
}

TEST_F(FlowerScriptTest, APlotNeverWaitsInTimeingWithoutItsCountdown) {
  // A finished hire: its end lies 5 s back; the plot had grown 75 s before
  // the hire, so the period left at the end is below one second.
  const int64_t start = Now() - 125 * 1000;
  Saved(1, "103", FT::SEED, ST::TIMEING, 200);
  ElfHangUpMgr& f = Fairy();
  f.isStart = false;
  f.StartTime = start;
  f.SettlementTime = Now() - 5 * 1000;
  Open();
  MessageCenter::Instance().SendMessage(MessageName::ELF_SETTLEMENT);
  const FlowerScript& p = Plot(1);
  EXPECT_TRUE(p.stageType != ST::TIMEING || Counting(p)) << "stage " << static_cast<int>(p.stageType);
  EXPECT_EQ(p.stageType, ST::REAPCOINS);  // its period ran out; the player collects
  EXPECT_EQ(p.flowerType, FT::GROWUP);
}

TEST_F(FlowerScriptTest, CollectingEarlyPaysNothingBeforeThePeriodEnds) {
  Saved(1, "103", FT::SEED, ST::TIMEING, 30);
  Open();
  FlowerScript& p = Plot(1);
  const int coins = Coins();
  MessageCenter::Instance().SendMessage(MessageName::GET_REWARD_COINS, std::string("1"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(p.stageType, ST::TIMEING);
  EXPECT_EQ(p.flowerType, FT::SEED);
  EXPECT_TRUE(Counting(p));
  // Once the wall clock says the period is over, the collection ends the
  // countdown and pays the period once.
  Away(31);
  MessageCenter::Instance().SendMessage(MessageName::GET_REWARD_COINS, std::string("1"));
  EXPECT_EQ(Coins(), coins + Seed("103").rewardCoins);
  EXPECT_EQ(p.flowerType, FT::SPROUTING);
  EXPECT_EQ(p.stageType, ST::WATERING);
  EXPECT_FALSE(Counting(p));
}

TEST_F(FlowerScriptTest, CollectingDuringTheWateringPopPaysNothing) {
  Saved(1, "103", FT::SPROUTING, ST::REAPCOINS, 5);
  Open();
  FlowerScript& p = Plot(1);
  p.FlowerTypeClick(nullptr, nullptr);  // collect
  p.FlowerTypeClick(nullptr, nullptr);  // water: the pop plays, no countdown yet
  ASSERT_EQ(p.stageType, ST::TIMEING);
  const int coins = Coins();
  MessageCenter::Instance().SendMessage(MessageName::GET_REWARD_COINS, std::string("1"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(p.flowerType, FT::SPROUTING);
  EXPECT_EQ(p.stageType, ST::TIMEING);
  Frame();  // the pop ends; the countdown runs the whole period
  EXPECT_TRUE(Counting(p));
  EXPECT_EQ(p.time, 60);
}

TEST_F(FlowerScriptTest, MutationTurnsThePlotIntoTheMutantAndTellsThePlayer) {
  StandInAlerts({"AlertVariationView", "AlertShopView", "AlertSproutTingView"});
  UIMgr& ui = UIMgr::g_Ins();
  Seed("101").bio_rate = 100;
  Seed("201").bio_rate = 100;
  Seed("103").bio_rate = 0;
  Saved(1, "101", FT::SPROUTING, ST::TIMEING, 100);
  Saved(2, "103", FT::SPROUTING, ST::TIMEING, 100);
  ui.ShowAlert("AlertSproutTingView");
  Open();
  EXPECT_EQ(Plot(1).flowerType, FT::SEEDLING);
  EXPECT_EQ(Plot(1).seedId, "102");
  EXPECT_EQ(Record(1)->seedId, "102");
  EXPECT_EQ(PlayerDataUtil::DicPBFlower()->Get(102), 1);
  EXPECT_FALSE(ui.IsExitsAlert("AlertSproutTingView"));  // the plot detail gives way
  EXPECT_TRUE(ui.IsExitsAlert("AlertVariationView"));
  EXPECT_EQ(Par("AlertVariationView"), "101");
  EXPECT_EQ(Plot(2).seedId, "103");  // bio_rate 0 never mutates
  ui.CloseAlert("AlertVariationView");
  Frame();

  // With the shop open the notice is held back; the mutation still happens.
  ui.ShowAlert("AlertShopView");
  Saved(3, "201", FT::SPROUTING, ST::TIMEING, 100);
  Plot(3).Info("3");
  EXPECT_EQ(Plot(3).seedId, "202");
  EXPECT_FALSE(ui.IsExitsAlert("AlertVariationView"));
  EXPECT_EQ(ui.QueuedAlerts(), 0u);
}

TEST_F(FlowerScriptTest, TheSandOfTimeAndTheDetailsRequestsReachTheirPlots) {
  Saved(1, "103", FT::SEED, ST::TIMEING, 10);
  Saved(2, "103", FT::SEED, ST::TIMEING, 100);
  Saved(3, "103", FT::SEED, ST::TIMEING, 10);
  Open();
  EXPECT_EQ(Plot(2).stageType, ST::REAPCOINS);
  // The sand of time shortens plot 1's period: 40 s of it are spent.
  SeedOpenTimeBody body;
  body.id = "1";
  body.time = 20;
  body.surplusTime = 40;
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_SEEF_OPEN_TIMER, body);
  EXPECT_EQ(Plot(1).time, 20);
  EXPECT_EQ(Record(1)->time, Now() - 40 * 1000);
  EXPECT_EQ(Plot(3).time, 50);  // not its id
  // "UpdateFlowerInfo": the named plot ends its countdown, the others
  // catch up with the wall clock.
  Away(5);
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_FLOWER_INFO, std::string("1"));
  EXPECT_EQ(Plot(1).stageType, ST::REAPCOINS);
  EXPECT_EQ(Plot(1).flowerType, FT::SPROUTING);
  EXPECT_EQ(Plot(3).time, 45);
  EXPECT_EQ(Plot(3).stageType, ST::TIMEING);
}

TEST_F(FlowerScriptTest, TheTutorialStepsHoldThePlotWhereTheGuideNeedsIt) {
  // Step 1006: watering does not start the countdown; step 1007's tap on
  // the plot does. Up to step 1015 taps write no record.
  PlayerDataUtil::Guid(1006);
  Open();
  FlowerScript& p = Plot(1);
  p.UpdateState(Stack("103", 1));
  Frame();
  p.FlowerTypeClick(nullptr, nullptr);
  Frame();
  EXPECT_EQ(p.stageType, ST::TIMEING);
  EXPECT_FALSE(Counting(p));
  EXPECT_EQ(Record(1)->stageType, ST::WATERING);  // the tap wrote nothing
  PlayerDataUtil::Guid(1005);
  p.ClickItem();  // below 1006 a tap on the plot does nothing
  EXPECT_FALSE(Counting(p));
  PlayerDataUtil::Guid(1007);
  p.ClickItem();
  EXPECT_TRUE(Counting(p));
  EXPECT_EQ(p.time, 60);

  // Opening at step 1007 leaves a growing plot as it was saved.
  Saved(2, "103", FT::SEED, ST::TIMEING, 600);
  Plot(2).Info("2");
  EXPECT_EQ(Plot(2).stageType, ST::TIMEING);
  EXPECT_FALSE(Counting(Plot(2)));
  // So does a return from the background: the tap of step 1007 still finds
  // the period to run out.
  Resume(600);
  EXPECT_EQ(Plot(2).stageType, ST::TIMEING);
  EXPECT_EQ(Plot(2).flowerType, FT::SEED);

  // Past the tutorial every tap transition is saved.
  PlayerDataUtil::Guid(1016);
  Saved(3, "103", FT::SEEDLING, ST::REAPCOINS, 0);
  Plot(3).Info("3");
  Plot(3).FlowerTypeClick(nullptr, nullptr);
  EXPECT_EQ(Record(3)->stageType, ST::WATERING);
}
