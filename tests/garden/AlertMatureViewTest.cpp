/*
 * Opens the popup for a mature flower and checks what each way of summoning costs, reports and
 * leaves on screen. The popup tests set the balance, the tutorial step and the queued random draws
 * first, open the popup through Harvest, press a button by its path, and then read back the player
 * data, the collected reports and the sent events. The coin button rolls against the seed's rate
 * before it looks at the balance, so the draw decides which checks are reached at all. Diamonds
 * skip the roll, and the tutorial step can block a button or make it free.
 */
#include "garden/AlertMatureView.h"

#include <gtest/gtest.h>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/SeedVo.h"
#include "garden/HarvestFixture.h"

namespace {

class AlertMatureViewTest : public HarvestFixture {
 public:
  // Step 10000 lies past the tutorial gates: coins act, diamonds cost and the popup closes, as the
  // last row of the gate table shows. Tests of an earlier step set it again before Harvest.
  AlertMatureViewTest() { PlayerDataUtil::Guid(10000); }
  AlertMatureView* Harvest(const std::string& seed = "101") {
    auto* view = Open<AlertMatureView>("AlertMatureView");
    // The plot is handed over only to a popup that opened; otherwise the null goes back to the
    // caller, where ASSERT_NE can stop the test.
    if (view) view->initPlot(SummonPlot{seed, "3", "3"});
    return view;
  }
  static std::shared_ptr<SeedVo> Seed(const std::string& id) { return JsonDic::dicSeed.Get(id); }
  bool IsOpen() const { return Core::Managers::UIMgr::g_Ins().IsExitsAlert("AlertMatureView"); }
  static constexpr const char* kCoins = "AlertMatureView/Bg/coinsBg/CoinsBtn";
  static constexpr const char* kDiamonds = "AlertMatureView/Bg/dicBg/DicBtn";
};

TEST_F(AlertMatureViewTest, AnOrdinaryFlowerOffersCoinsWithItsOddsAndDiamonds) {
  ASSERT_NE(Harvest(), nullptr);
  // The expected texts are built from the seed's own row, so only the fixed wording around the
  // values is spelled out here.
  auto seed = Seed("101");
  EXPECT_EQ(TextAt("AlertMatureView/Bg/titleTxt"), seed->name);
  EXPECT_EQ(TextAt("AlertMatureView/Bg/type_txt"), "成熟");
  EXPECT_EQ(TextAt("AlertMatureView/Bg/des_txt"), "可召唤：" + seed->name + "部件");
  EXPECT_EQ(TextAt("AlertMatureView/Bg/coinsBg/CoinsBtn/sp_txt_0"), std::to_string(seed->sum_coins));
  EXPECT_EQ(TextAt("AlertMatureView/Bg/coinsBg/rateText"), std::to_string(seed->coin_rate) + "%成功");
  EXPECT_EQ(TextAt("AlertMatureView/Bg/dicBg/DicBtn/sp_txt_1"), std::to_string(seed->sum_gem));
  EXPECT_TRUE(Shown("AlertMatureView/Bg/coinsBg"));
  EXPECT_TRUE(Shown("AlertMatureView/Bg/dicBg"));
  // The single-button panel and the pair of coin and diamond panels exclude each other; the rank
  // five test checks the opposite.
  EXPECT_FALSE(Shown("AlertMatureView/Bg/coinsBg1"));
}

TEST_F(AlertMatureViewTest, ARankFiveFlowerOffersOnlyCoinsForOneOfItsItems) {
  SetCoins(1000);
  Draws({100});  // a roll would fail; this summon has none
  ASSERT_NE(Harvest("501"), nullptr);
  EXPECT_EQ(TextAt("AlertMatureView/Bg/des_txt"), "可召唤：白羊座星砂或金牛座星砂或双子座星砂");
  EXPECT_FALSE(Shown("AlertMatureView/Bg/coinsBg"));
  EXPECT_FALSE(Shown("AlertMatureView/Bg/dicBg"));
  EXPECT_TRUE(Shown("AlertMatureView/Bg/coinsBg1"));
  Press("AlertMatureView/Bg/coinsBg1/CoinsBtn1");
  // The price is taken in full without a roll, yet no gold_consume event goes with it, unlike the
  // ordinary coin button.
  EXPECT_EQ(PlayerDataUtil::Coins(), 1000 - Seed("501")->sum_coins);
  // A roll of 100 would have failed: the summon went straight to its result.
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertGetEquipLossView"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(reports, (std::vector<std::pair<Rookie, int>>{{Rookie::HARVEST_SEEDS, 501}}));
  EXPECT_EQ(FindEvent("gold_consume"), nullptr);
}

TEST_F(AlertMatureViewTest, TheCoinRollSucceedsAtOrBelowTheRate) {
  struct Case {
    int roll, rate;
    bool ok;
  };
  // The roll wins when it is at or below the rate: 78 against 78 succeeds and 79 fails. A rate of
  // 0 still wins on a roll of 0.
  const Case cases[] = {{0, 0, true}, {1, 0, false}, {78, 78, true}, {79, 78, false}, {100, 100, true}};
  for (const Case& c : cases) EXPECT_EQ(AlertMatureView::CoinSummonSucceeds(c.roll, c.rate), c.ok) << c.roll;
}

TEST_F(AlertMatureViewTest, AFailedCoinSummonChargesNothingEvenWhenShortAndConsumesTheFlower) {
  SetCoins(10);  // fewer than the price: a failure does not ask for coins
  Draws({79});   // above the rate of 78
  Harvest();
  Press(kCoins);
  EXPECT_EQ(PlayerDataUtil::Coins(), 10);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(ui().IsExitsAlert("AlertYesOrNo"));
  // The harvest report is the sign that the flower was used up; it is sent although nothing was
  // summoned.
  EXPECT_EQ(reports, (std::vector<std::pair<Rookie, int>>{{Rookie::HARVEST_SEEDS, 101}}));
  EXPECT_EQ(FindEvent("gold_consume"), nullptr);
}

TEST_F(AlertMatureViewTest, ASuccessfulCoinSummonPaysThePriceWithItsEvent) {
  SetCoins(1000);
  // 78 equals the rate of seed 101, the highest roll that still succeeds.
  Draws({78});
  Harvest();
  Press(kCoins);
  // The price of 100 is written as a number here and in the event below, so a new price in the
  // table changes these lines too.
  EXPECT_EQ(PlayerDataUtil::Coins(), 900);
  const Event* e = FindEvent("gold_consume");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->properties, (TAMgr::Properties{{"gold_consume_amount", int64_t{100}},
                                              {"gold_change_before", int64_t{1000}},
                                              {"gold_change_after", int64_t{900}},
                                              {"reason", std::string("金币召唤")}}));
  EXPECT_EQ(reports, (std::vector<std::pair<Rookie, int>>{{Rookie::HARVEST_SEEDS, 101}}));
}

TEST_F(AlertMatureViewTest, ASuccessShortOfCoinsAsksForTheShopAndKeepsTheFlower) {
  // One coin below the price. The draw of 0 wins the roll, which is what brings the summon to the
  // balance check.
  SetCoins(99);
  Draws({0});
  Harvest();
  Press(kCoins);
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(ui().IsExitsAlert("AlertYesOrNo"));
  EXPECT_EQ(TextAt("AlertYesOrNo/Bg/Text"), "金币不足,前往商店？");
  EXPECT_EQ(PlayerDataUtil::Coins(), 99);
  // No harvest report means the flower still stands, even though the popup has closed.
  EXPECT_TRUE(reports.empty());
}

TEST_F(AlertMatureViewTest, DiamondsAlwaysSucceedAndPayTheirPrice) {
  SetDiamonds(30);
  Draws({100});
  Harvest();
  Press(kDiamonds);
  // A roll of 100 would have failed: the summon went straight to its result
  // (whose refund of a duplicate, if any, is paid in coins).
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertGetEquipLossView"));
  EXPECT_EQ(PlayerDataUtil::Diamont(), 25);
  EXPECT_FALSE(IsOpen());
  ASSERT_NE(FindEvent("plant_callmold"), nullptr);
  const Event* e = FindEvent("gem_consume");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->properties, (TAMgr::Properties{{"gem_consume_amount", int64_t{5}},
                                              {"gem_change_before", int64_t{30}},
                                              {"gem_change_after", int64_t{25}},
                                              {"reason", std::string("召唤装扮")}}));
  // The comparison includes the order: the harvest comes first, then the diamond call with 0 in
  // place of a seed id.
  EXPECT_EQ(reports,
            (std::vector<std::pair<Rookie, int>>{{Rookie::HARVEST_SEEDS, 101}, {Rookie::DICAMOND_CALL, 0}}));
}

TEST_F(AlertMatureViewTest, TooFewDiamondsOfferTheVideoAndSpendNothing) {
  // One diamond below the price of 5.
  SetDiamonds(4);
  Harvest();
  Press(kDiamonds);
  EXPECT_TRUE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_EQ(PlayerDataUtil::Diamont(), 4);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(reports.empty());
}

TEST_F(AlertMatureViewTest, TheTutorialsFirstSummonIsFreeAndReportsNothing) {
  PlayerDataUtil::Guid(1011);
  // With no diamonds a charge would end in the video dialog, so its absence below shows that the
  // price was skipped.
  SetDiamonds(0);
  Harvest();
  EXPECT_EQ(TextAt("AlertMatureView/Bg/dicBg/DicBtn/sp_txt_1"), "免费");
  Press(kDiamonds);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 0);
  EXPECT_FALSE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(FindEvent("gem_consume"), nullptr);
  EXPECT_EQ(PlayerDataUtil::Guid(), 1011) << "the result screen moves the tutorial on, not this press";
}

TEST_F(AlertMatureViewTest, TutorialStepsGateTheCoinButtonThePriceAndTheClose) {
  struct Case {
    int step;
    bool coinsAct, free, closes;
  };
  // The gates open one by one: at 1012 the price is back and the popup may close, but coins act
  // only from 1013 on.
  const Case cases[] = {{1010, false, true, false}, {1011, false, true, false}, {1012, false, false, true},
                        {1013, true, false, true}, {10000, true, false, true}};
  for (const Case& c : cases) {
    PlayerDataUtil::Guid(c.step);
    SetCoins(1000);
    // Nothing owned: each summon gives a new piece, so no duplicate's refund
    // mixes with the price.
    if (auto owned = PlayerDataUtil::EquipList()) owned->clear();
    Harvest();
    // Comparing two booleans checks both directions: the free label must also be missing where a
    // price is due.
    EXPECT_EQ(TextAt("AlertMatureView/Bg/dicBg/DicBtn/sp_txt_1") == "免费", c.free) << c.step;
    ui().GetAlertComponentByName("AlertMatureView")->GetComponent<AlertMatureView>()->ClickCloseBtn(nullptr);
    EXPECT_EQ(IsOpen(), !c.closes) << c.step;
    // Steps that let the popup close need a new one for the coin press; at the others the first is
    // still open.
    if (!IsOpen()) Harvest();
    // A draw of 0 wins at the seed's rate, so only the tutorial step can stop the summon.
    Draws({0});
    Press(kCoins);
    EXPECT_EQ(IsOpen(), !c.coinsAct) << c.step;
    EXPECT_EQ(PlayerDataUtil::Coins(), c.coinsAct ? 900 : 1000) << c.step;
    // Removes the blocked popup or the summon's result before the next step is tried.
    ui().CloseAllAlert();
  }
}

}  // namespace
