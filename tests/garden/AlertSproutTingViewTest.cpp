// The plot detail on the real garden window: opened by a tap on a plot,
// its stage views, the countdown, the sand-of-time speed-up and the
// diamond skip, each carried out by the plot.
#include "garden/AlertSproutTingView.h"

#include <gtest/gtest.h>

#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/SeedVo.h"
#include "engine/ui/Slider.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerScript.h"
#include "garden/HubPopupFixture.h"
#include "garden/SandOfTimeMgr.h"

namespace {

// Serves both as the name under which the UI manager finds the popup and as the root of the paths
// built by V.
constexpr const char* kView = "AlertSproutTingView";

// Runs the popup on a real garden window. A test writes the plot records, opens the garden, taps a
// plot and then compares the popup, the plot and the player data. The helpers keep the two clocks
// apart: records hold wall-clock stamps, while a plot's countdown runs on game frames.
class AlertSproutTingViewTest : public HubPopupFixture {
 public:
  // Seed 601 grows out of season in spring; its period is made long
  // enough for the budget cases.
  static constexpr int kLong = 600;

  // Step 1016 is past the 1010 gate on the speed-ups. The growth time is written into the seed's
  // table row itself, so it has to be set before a garden is opened.
  AlertSproutTingViewTest() {
    PlayerDataUtil::Guid(1016);
    PlayerDataUtil::Level()->level = 20;
    PlayerDataUtil::flowerlist()->clear();
    if (SeasonTimeData* c = SeasonTimeData::Instance()) c->UpdateSeason(EnemuType::Season::Spring);
    Utils::SeedData("601")->growTime = kLong;
  }
  // A plot whose running period has `left` seconds to go.
  void Growing(int plot, const std::string& seed, int period, int left, FlowerType t = FlowerType::SEED) {
    // The record stores when the period began, in milliseconds. With a period of 600 and 250 left
    // the stamp lies 350 s back. The cast widens the value before the multiplication.
    PlayerDataUtil::UpdateFlower(std::to_string(plot), seed, Now() - int64_t(period - left) * 1000, t,
                                 StageTyope::TIMEING);
  }
  // For plots that wait for a tap; ago is in seconds and moves the stamp back from now.
  void Saved(int plot, const std::string& seed, FlowerType t, StageTyope s, int64_t ago = 0) {
    PlayerDataUtil::UpdateFlower(std::to_string(plot), seed, Now() - ago * 1000, t, s);
  }
  void OpenGarden() {
    // Call this after writing the records. A plot saved later has to load its record through
    // FlowerInfo, as plot 3 does in the fairy test.
    ui().ShowWin("WinGrowFlower");
    win = ui().GetWinComponentByName("WinGrowFlower");
    ASSERT_NE(win, nullptr);
    Frame();
  }
  // Needs OpenGarden first, because win is null until then, and an id that exists under
  // PlantLayer.
  FlowerScript& Plot(int id) { return *win->Find("PlantLayer/" + std::to_string(id))->GetComponent<FlowerScript>(); }
  // The player taps the plot.
  AlertSproutTingView* Tap(int id) {
    // Goes through the plot's own click handler, so the plot decides whether the popup opens; null
    // means that none is there.
    Plot(id).ClickItem();
    bw::GameObject* go = ui().GetAlertComponentByName(kView);
    return go ? go->GetComponent<AlertSproutTingView>() : nullptr;
  }
  std::string V(const std::string& path) { return std::string(kView) + "/Image/" + path; }
  // Puts the whole budget into videoTime and saves it; the overload without a parameter reads back
  // the sum of both parts.
  void Budget(int seconds) {
    SandOfTimeMgr& s = *SandOfTimeMgr::Instance();
    s.freeTime = 0;
    s.videoTime = seconds;
    s.SaveData();
  }
  static int Budget() { return SandOfTimeMgr::Instance()->freeTime + SandOfTimeMgr::Instance()->videoTime; }
  // Asks the timer manager by the plot's timer name, which shows a countdown left behind even when
  // the plot's stage has moved on.
  static bool Counting(const FlowerScript& p) {
    return PureSingleton<TimerManager>::instance().IsRunning(p.TimerName());
  }
  // Reads the saved record, not the plot, so a test can tell whether a change was stored.
  int64_t Stamp(int id) { return PlayerDataUtil::SelectUserFlower(std::to_string(id))->time; }
  void Run(int64_t ms) {
    // Small steps let the countdown tick along the way. The time is rounded up to full 100 ms
    // frames.
    for (int64_t t = 0; t < ms; t += 100) Frame(100);
  }

  bw::GameObject* win = nullptr;
};

}  // namespace

TEST(AlertSproutTingViewPrice, TwoDiamondsForEachHalfMinuteAndAtLeastTwo) {
  // Two diamonds for each full 30 s, with a minimum of 2: 89 s holds two halves and costs 4, 90 s
  // holds three and costs 6. Zero and negative times fall to the minimum.
  const std::pair<int, int> cases[] = {{0, 2},  {29, 2}, {59, 2},  {60, 4},  {89, 4},
                                       {90, 6}, {119, 6}, {600, 40}, {-5, 2}};
  for (auto [seconds, price] : cases) EXPECT_EQ(AlertSproutTingView::getPriceNum(seconds), price) << seconds;
}

TEST_F(AlertSproutTingViewTest, AGrowingPlotShowsItsCountdownPriceAndSeason) {
  Growing(1, "101", 54, 40);
  Growing(2, "601", kLong, 500);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  EXPECT_EQ(TextAt(V("title")), "樱花");
  EXPECT_EQ(TextAt(V("jdTxt1")), "1");
  EXPECT_EQ(TextAt(V("jdTxt2")), "2");
  EXPECT_TRUE(Shown(V("jiantu")));
  EXPECT_EQ(TextAt(V("spTxt2")), "30");
  EXPECT_EQ(TextAt(V("timeNode/timeTxt")), "00:40");
  EXPECT_EQ(TextAt(V("timeNode/PicerBtn/priceTxt")), "2");
  EXPECT_TRUE(Shown(V("timeNode")));
  EXPECT_FALSE(Shown(V("timeNode/fairyText")));
  EXPECT_FALSE(Shown(V("harvestNode")));
  EXPECT_FALSE(Shown(V("wateringNode")));
  EXPECT_TRUE(Shown(V("season_words_Node"))) << "seed 101 is a spring flower";
  // The bar shows the part that has passed: 54 - 40 = 14 of 54 seconds.
  EXPECT_NEAR(At(V("timeNode/slider"))->GetComponent<bw::Slider>()->value(), 14.0f / 54, 1e-4);
  ui().CloseAllAlert();
  Frame();

  ASSERT_NE(Tap(2), nullptr);
  EXPECT_FALSE(Shown(V("season_words_Node")));
  EXPECT_EQ(TextAt(V("timeNode/timeTxt")), "08:20");
  // 500 s holds 16 full half minutes, so the price is 32.
  EXPECT_EQ(TextAt(V("timeNode/PicerBtn/priceTxt")), "32");
}

TEST_F(AlertSproutTingViewTest, APeriodOfNoSecondsShowsAFullBar) {
  // Out of season a growth time of 0 is a period of 0 s: the bar is full,
  // never divided by the period.
  Utils::SeedData("601")->growTime = 0;
  Growing(1, "601", 0, 0);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  const float bar = At(V("timeNode/slider"))->GetComponent<bw::Slider>()->value();
  // Dividing zero by zero would give NaN, which this comparison rejects as well.
  EXPECT_FLOAT_EQ(bar, 1.0f);
}

TEST_F(AlertSproutTingViewTest, TheCountdownFollowsThePlotAndEndsOnTheCollectButton) {
  Growing(1, "101", 54, 3);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  Run(1000);
  EXPECT_EQ(TextAt(V("timeNode/timeTxt")), "00:02");
  EXPECT_EQ(TextAt(V("timeNode/PicerBtn/priceTxt")), "2");
  // Two seconds were left; the extra 600 ms make sure the last tick has run.
  Run(2600);
  EXPECT_EQ(Plot(1).stageType, StageTyope::REAPCOINS);
  EXPECT_TRUE(Shown(V("harvestNode")));
  EXPECT_FALSE(Shown(V("timeNode")));
  // Collecting is the plot's: coins and experience once, then it waits for water.
  const int coins = PlayerDataUtil::Coins(), exp = PlayerDataUtil::Level()->EXP;
  Press(V("harvestNode/CoinsBtn"));
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert(kView));
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + 30);
  EXPECT_EQ(PlayerDataUtil::Level()->EXP, exp + 10);
  // The collect button hands over to the plot, which moves to its next growth stage and waits
  // there instead of starting a new period.
  EXPECT_EQ(Plot(1).stageType, StageTyope::WATERING);
}

TEST_F(AlertSproutTingViewTest, TheEarlyCollectPaysTheWholePeriodAndLeavesNoCountdown) {
  // The wall clock says the period is over while the plot's own countdown
  // (which starts after the watering animation) still has a second to go.
  Growing(1, "101", 54, 1);
  OpenGarden();
  // Without a live countdown the checks further down would pass for nothing.
  ASSERT_TRUE(Counting(Plot(1)));
  // Moves the wall clock alone, with no frame in between, so the plot's countdown still has its
  // second left.
  clock().SetUnixMs(Now() + 3000);
  ASSERT_NE(Tap(1), nullptr);
  // The popup judges by the wall clock and already offers the collect button.
  ASSERT_TRUE(Shown(V("harvestNode")));
  EXPECT_FALSE(Shown(V("timeNode")));
  const int coins = PlayerDataUtil::Coins(), exp = PlayerDataUtil::Level()->EXP;
  Press(V("harvestNode/CoinsBtn"));
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + 30);
  EXPECT_EQ(PlayerDataUtil::Level()->EXP, exp + 10) << "coins are never paid without their experience";
  EXPECT_EQ(Plot(1).flowerType, FlowerType::SPROUTING);
  EXPECT_EQ(Plot(1).stageType, StageTyope::WATERING);
  EXPECT_FALSE(Counting(Plot(1))) << "no countdown is left running for the collected period";
  // Two seconds outlast the one second the old countdown had left; if it still ran, it would fire
  // here and pay a second time.
  Run(2000);
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + 30);
  EXPECT_EQ(Plot(1).stageType, StageTyope::WATERING);
}

TEST_F(AlertSproutTingViewTest, WaterAndCollectViewsAndTheFairyTakingThemOver) {
  Saved(1, "101", FlowerType::SEED, StageTyope::WATERING);
  Saved(2, "101", FlowerType::SPROUTING, StageTyope::REAPCOINS);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  EXPECT_TRUE(Shown(V("wateringNode")));
  EXPECT_FALSE(Shown(V("timeNode")));
  EXPECT_FALSE(Shown(V("jiantu")));
  Press(V("wateringNode/WaterBtn"));
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert(kView));
  // Watering starts the period, so the plot goes from waiting to counting.
  EXPECT_EQ(Plot(1).stageType, StageTyope::TIMEING);

  ASSERT_NE(Tap(2), nullptr);
  EXPECT_TRUE(Shown(V("harvestNode")));
  ui().CloseAllAlert();
  Frame();
  // With the fairy at work a plot waiting for a tap is not the player's.
  ElfHangUpMgr& fairy = *ElfHangUpMgr::Instance();
  // The fields are set directly, which starts the fairy's work without its end timer. All three
  // are needed to describe a level 1 hire that began now.
  fairy.isStart = true;
  fairy.StartType = 1;
  fairy.StartTime = Now();
  Saved(3, "101", FlowerType::SEED, StageTyope::WATERING);
  // The garden was already open when this record was written, so the plot is told to load it.
  Plot(3).FlowerInfo("3");
  // Set again by hand so that the tap meets a plot waiting for water, whatever loading the record
  // did with the fairy at work.
  Plot(3).stageType = StageTyope::WATERING;
  Tap(3);
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert(kView));
}

TEST_F(AlertSproutTingViewTest, SandCoveringTheTimeLeftSkipsThePeriod) {
  struct Case {
    int budget, left;
    const char* toast;
  };
  // In the second case the budget matches the time left exactly: it still covers the period and
  // leaves a red zero.
  const Case cases[] = {{300, 200, "本次消耗时间：03:20\n消耗后剩余时间：01:40"},
                        {200, 200, "本次消耗时间：03:20\n消耗后剩余时间：<color=#FF0000FF>00:00</color>"}};
  for (const Case& c : cases) {
    PlayerDataUtil::flowerlist()->clear();
    Growing(1, "601", kLong, c.left);
    Budget(c.budget);
    OpenGarden();
    ASSERT_NE(Tap(1), nullptr);
    Press(V("timeNode/VideoBtn"));
    EXPECT_EQ(Toast(), c.toast);
    // Only the time left is spent, not the whole budget.
    EXPECT_EQ(Budget(), c.budget - c.left);
    EXPECT_EQ(Plot(1).flowerType, FlowerType::SPROUTING);
    EXPECT_EQ(Plot(1).stageType, StageTyope::REAPCOINS);
    EXPECT_FALSE(Counting(Plot(1)));
    // The popup stays open after the skip and changes to the collect button in place.
    EXPECT_TRUE(Shown(V("harvestNode")));
    EXPECT_EQ(EventNames().back(), "timemachine_speed");
    ui().CloseAllAlert();
    // The next case needs a new garden, so that its plot is built from the new record.
    ui().CloseWin("WinGrowFlower");
    Frame();
  }
  // One report for each of the two skips.
  EXPECT_EQ(rookie.size(), 2u);
}

TEST_F(AlertSproutTingViewTest, ASkipWhileTheFairyWorksLeavesThePeriodToTheFairy) {
  Growing(1, "601", kLong, 200);
  OpenGarden();
  // The fairy starts only after the garden is open, so the plot is still counting when it is
  // tapped.
  ElfHangUpMgr& fairy = *ElfHangUpMgr::Instance();
  fairy.isStart = true;
  fairy.StartType = 1;
  fairy.StartTime = Now();
  const int coins = PlayerDataUtil::Coins();
  ASSERT_NE(Tap(1), nullptr);
  EXPECT_TRUE(Shown(V("timeNode/fairyText")));
  Press(V("timeNode/VideoBtn"));
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert(kView)) << "no collect button for what the fairy collected";
  // The fairy collects the finished period at once, so the coins arrive without a press on the
  // collect button.
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + Utils::SeedData("601")->rewardCoins);
  EXPECT_EQ(Plot(1).flowerType, FlowerType::SPROUTING);
  // The fairy has also watered the next stage, so a new period is already running.
  EXPECT_EQ(Plot(1).stageType, StageTyope::TIMEING);
}

TEST_F(AlertSproutTingViewTest, SandShortOfTheTimeLeftShortensThePeriod) {
  Growing(1, "601", kLong, 250);
  Budget(100);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  Press(V("timeNode/VideoBtn"));
  EXPECT_EQ(Toast(), "本次消耗时间：01:40\n消耗后剩余时间：<color=#FF0000FF>00:00</color>");
  EXPECT_EQ(Budget(), 0);
  EXPECT_EQ(Plot(1).stageType, StageTyope::TIMEING);
  // 250 s left minus the 100 s spent. The plot keeps growing and only its end moves closer.
  EXPECT_EQ(Plot(1).time, 150);
  EXPECT_EQ(TextAt(V("timeNode/timeTxt")), "02:30");
  // The record now says 450 s of the period have passed: a later look at
  // the wall clock keeps the 150 s.
  EXPECT_EQ(Stamp(1), Now() - 450 * 1000);
  // Recomputes the time left from the record. If only the countdown had been shortened, this would
  // bring back the 250 s.
  Plot(1).UpdateTimer();
  EXPECT_EQ(Plot(1).time, 150);
  EXPECT_TRUE(Counting(Plot(1)));
}

TEST_F(AlertSproutTingViewTest, AnEmptyBudgetOffersTheVideoAndSpendsItsTimeOnceItPays) {
  Growing(1, "601", kLong, 250);
  Budget(0);
  OpenGarden();
  ASSERT_NE(Tap(1), nullptr);
  Press(V("timeNode/VideoBtn"));
  ASSERT_TRUE(ui().IsExitsAlert("AlertSandOfTimeYes"));
  EXPECT_EQ(TextAt("AlertSandOfTimeYes/Bg/title_txt"), "补充时长");
  EXPECT_EQ(Plot(1).time, 250) << "nothing is spent yet";
  Press("AlertSandOfTimeYes/Bg/Btn_addTime");
  // The paid video fills the budget, and the speed-up that was waiting for it then runs without
  // another press.
  PayVideo(AdKeys::SAND_OF_TIME);
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert("AlertSandOfTimeYes"));
  // Ten minutes came in and cover the 250 s.
  EXPECT_EQ(Budget(), 600 - 250);
  EXPECT_EQ(Plot(1).stageType, StageTyope::REAPCOINS);
}

TEST_F(AlertSproutTingViewTest, TheDiamondSkipTakesThePriceOnce) {
  Growing(1, "601", kLong, 95);
  OpenGarden();
  PlayerDataUtil::Diamont(10);
  ASSERT_NE(Tap(1), nullptr);
  Press(V("timeNode/PicerBtn"));
  // 95 s holds three full half minutes, so the skip costs 6.
  EXPECT_EQ(PlayerDataUtil::Diamont(), 10 - 6);
  EXPECT_EQ(Plot(1).stageType, StageTyope::REAPCOINS);
  ASSERT_FALSE(Events().empty());
  const auto& e = Events().back();
  EXPECT_EQ(e.name, "gem_consume");
  EXPECT_EQ(e.properties, (TAMgr::Properties{{"gem_consume_amount", int64_t{6}},
                                             {"gem_change_before", int64_t{10}},
                                             {"gem_change_after", int64_t{4}},
                                             {"reason", std::string("钻石跳过种植时间")}}));
  // Lets any leftover countdown run on, to show that the price is not taken again.
  Run(2000);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 4);
}

TEST_F(AlertSproutTingViewTest, TooFewDiamondsOfferTheVideoAndChangeNothing) {
  Growing(1, "601", kLong, 95);
  OpenGarden();
  // One diamond below the price of 6.
  PlayerDataUtil::Diamont(5);
  ASSERT_NE(Tap(1), nullptr);
  Press(V("timeNode/PicerBtn"));
  EXPECT_TRUE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_EQ(PlayerDataUtil::Diamont(), 5);
  EXPECT_EQ(Plot(1).stageType, StageTyope::TIMEING);
  EXPECT_EQ(Plot(1).time, 95);
}

TEST_F(AlertSproutTingViewTest, BeforeTutorialStep1010TheSpeedUpsAndTheCrossDoNothing) {
  Growing(1, "601", kLong, 95);
  OpenGarden();
  // The last step before the gate opens. It is set after the garden is built, since the popup
  // checks the step when a button is pressed.
  PlayerDataUtil::Guid(1009);
  // More than enough for the skip, so only the tutorial step can explain why nothing is spent.
  PlayerDataUtil::Diamont(100);
  const int budget = Budget();
  AlertSproutTingView* view = Tap(1);
  ASSERT_NE(view, nullptr);
  Press(V("timeNode/PicerBtn"));
  Press(V("timeNode/VideoBtn"));
  view->ClickCloseBtn(nullptr);
  Frame();
  EXPECT_TRUE(ui().IsExitsAlert(kView));
  EXPECT_EQ(PlayerDataUtil::Diamont(), 100);
  EXPECT_EQ(Budget(), budget);
  EXPECT_EQ(Plot(1).stageType, StageTyope::TIMEING);
  // The same popup closes once the step has moved on, which shows that the step alone held it
  // open.
  PlayerDataUtil::Guid(1016);
  view->ClickCloseBtn(nullptr);
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert(kView));
}
