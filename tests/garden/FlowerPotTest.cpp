/*
 * Checks the flower pot upgrade at two levels: calls on the manager, and presses on the panel that
 * the player uses. A panel test sets coins and items, opens the pot grid and presses a pot, which
 * swaps the grid for the upgrade panel. The upgrade button then either takes the price and raises
 * the level, or shows a tip and leaves everything as it was. Prices and materials come from the
 * table row of the pot's current level, and some tests rewrite that shared row before they open
 * the panel.
 */
#include "garden/FlowerPotMgr.h"

#include <gtest/gtest.h>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/FlowerPotVo.h"
#include "garden/AlertFlowerPotView.h"
#include "garden/FlowerPotUpLayer.h"
#include "garden/HarvestFixture.h"
#include "garden/MaterialtItem.h"

namespace {

class FlowerPotTest : public HarvestFixture {
 public:
  FlowerPotTest() { Listen({MessageName::UPDATE_FLOWER_POT_LEVEL, MessageName::HIDE_FLOWER_POT_UP_LAYER}); }
  FlowerPotMgr& Pots() { return *FlowerPotMgr::Instance(); }
  // Hands out the table's own row, not a copy, so a test that writes through it changes what the
  // panel reads.
  static std::shared_ptr<FlowerPotVo> Row(int level) { return JsonDic::dicFlowerPot.Get(level); }
  // Sets the held count to exactly n: what is owned is taken away first, then n is added. Holding
  // 3 and giving 5 leaves 5, not 8.
  static void Give(int item, int n) {
    PlayerDataUtil::UpdateItem(item, MaterialtItem::Owned(item), false);
    if (n) PlayerDataUtil::UpdateItem(item, n, true);
  }
  // Pots count from 1 but their nodes from 0, so pot 3 is opened through FlowerPotNode_2.
  void OpenPanel(int pot) {
    Open<AlertFlowerPotView>("AlertFlowerPotView");
    Press("AlertFlowerPotView/viewLayer/FlowerNode/FlowerPotNode_" + std::to_string(pot - 1));
  }
  static constexpr const char* kUp = "AlertFlowerPotView/UpLayer/UpBtn";
  static constexpr const char* kPanel = "AlertFlowerPotView/UpLayer";
};

TEST_F(FlowerPotTest, LevelsStartAtOneTheFirstUpgradeStoresTwoAndLaterOnesAddOne) {
  EXPECT_EQ(Pots().GetFlowerPotLevel(4), 1);
  EXPECT_TRUE(Saves([&] { Pots().UpFlowerPotLevel(4); }));
  // Reads the stored entry itself, to show that the first upgrade writes 2 and not 1.
  EXPECT_EQ(*PlayerDataUtil::UserFlowerPotLevel()->Find(4), 2);
  Pots().UpFlowerPotLevel(4);
  EXPECT_EQ(Pots().GetFlowerPotLevel(4), 3);
  EXPECT_EQ(Pots().GetFlowerPotLevel(5), 1);
  EXPECT_EQ(Pots().GetFlowerPotVo(6), nullptr);
  EXPECT_EQ(FlowerPotMgr::FamilyAndGenus(101), "keshu_21");
  EXPECT_EQ(FlowerPotMgr::FamilyAndGenus(999), "");
}

TEST_F(FlowerPotTest, APotOpensItsPanelWithItsBonusesPriceAndMaterials) {
  Give(11, 1);
  OpenPanel(3);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_FALSE(Shown("AlertFlowerPotView/viewLayer/FlowerNode"));
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/level_txt"), "1");
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/ty_txt"), "0%");
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/UpBtn/Text"), "500");
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_0/countTxt"),
            "<color=#9d82c0>1</color>/3");
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_1/itemName"), "花蜜");
  // The level 1 row asks for two materials, so the third slot stays hidden; the level 2 row fills
  // it.
  EXPECT_FALSE(Shown("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_2"));
  // The grid's close does nothing while the panel is up; the panel's own goes back.
  ui().GetAlertComponentByName("AlertFlowerPotView")->GetComponent<AlertFlowerPotView>()->ClickCloseBtn(nullptr);
  EXPECT_TRUE(ui().IsExitsAlert("AlertFlowerPotView"));
  Press("AlertFlowerPotView/UpLayer/BtnClose");
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(Shown("AlertFlowerPotView/viewLayer/FlowerNode"));
  // One message for two closing attempts: the grid's ignored close sent none.
  EXPECT_EQ(SentCount(MessageName::HIDE_FLOWER_POT_UP_LAYER), 1);
}

TEST_F(FlowerPotTest, AnUpgradeTakesTheCoinsAndMaterialsAndRaisesThePot) {
  SetCoins(800);
  Give(11, 3);
  Give(12, 5);
  OpenPanel(3);
  Press(kUp);
  EXPECT_EQ(Pots().GetFlowerPotLevel(3), 2);
  // The level 1 row costs 500 coins, 3 of item 11 and 2 of item 12: 800 - 500 = 300, 3 - 3 = 0 and
  // 5 - 2 = 3.
  EXPECT_EQ(PlayerDataUtil::Coins(), 300);
  EXPECT_EQ(MaterialtItem::Owned(11), 0);
  EXPECT_EQ(MaterialtItem::Owned(12), 3);
  EXPECT_EQ(SentCount(MessageName::UPDATE_FLOWER_POT_LEVEL), 1);
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/level_txt"), "2");
  // The panel stays open and now shows the price of the next step, from level 2.
  EXPECT_EQ(TextAt("AlertFlowerPotView/UpLayer/UpBtn/Text"), std::to_string(Row(2)->Upcoin));
  EXPECT_TRUE(Shown("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_2"));
}

TEST_F(FlowerPotTest, AShortfallIsToldAndChangesNothing) {
  struct Case {
    int coins, petals, nectar;
    const char* tip;
  };
  // Each case is short by one in a single place, against a price of 500 coins, 3 petals and 2
  // nectar.
  const Case cases[] = {{499, 3, 2, "金币不足"}, {500, 2, 2, "材料不足"}, {500, 3, 1, "材料不足"}};
  for (const Case& c : cases) {
    SetCoins(c.coins);
    Give(11, c.petals);
    Give(12, c.nectar);
    OpenPanel(1);
    Press(kUp);
    EXPECT_EQ(Toast(), c.tip) << c.coins << " " << c.petals << " " << c.nectar;
    EXPECT_EQ(Pots().GetFlowerPotLevel(1), 1);
    EXPECT_EQ(PlayerDataUtil::Coins(), c.coins);
    EXPECT_EQ(MaterialtItem::Owned(11), c.petals);
    // The next case has to start from the grid and read its own tip.
    ui().CloseAllAlert();
    ui().CloseAllTips();
  }
}

TEST_F(FlowerPotTest, AMaterialListedTwiceMustBeHeldForBothCounts) {
  // The two entries add up to 5 of item 11. Holding 3 covers either entry alone, but not both.
  Row(1)->Upmaterial = "11,11";
  Row(1)->unmaterialNum = "3,2";
  SetCoins(500);
  Give(11, 3);
  OpenPanel(1);
  Press(kUp);
  EXPECT_EQ(Toast(), "材料不足");
  EXPECT_EQ(Pots().GetFlowerPotLevel(1), 1);
  EXPECT_EQ(MaterialtItem::Owned(11), 3);
  Give(11, 5);
  // The panel was not reopened, so the press itself has to look at the items held now.
  Press(kUp);
  EXPECT_EQ(Pots().GetFlowerPotLevel(1), 2);
  EXPECT_EQ(MaterialtItem::Owned(11), 0);
}

TEST_F(FlowerPotTest, UpgradeListsOfDifferentLengthsPairOnlyWhatBothHold) {
  Row(1)->Upmaterial = "11,12,13";
  Row(1)->unmaterialNum = "1";
  SetCoins(500);
  Give(11, 1);
  OpenPanel(1);
  EXPECT_TRUE(Shown("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_0"));
  EXPECT_FALSE(Shown("AlertFlowerPotView/UpLayer/materialNode/MaterialItem_1"));
  // Pairing ends with the shorter list: three ids and one count give only item 11, once.
  EXPECT_EQ(FlowerPotUpLayer::Materials(*Row(1)), (std::vector<std::pair<int, int>>{{11, 1}}));
  Row(2)->Upmaterial = "";
  Row(2)->unmaterialNum = "4,4";
  EXPECT_TRUE(FlowerPotUpLayer::Materials(*Row(2)).empty());
}

TEST_F(FlowerPotTest, AnUpgradeWithoutMaterialsTakesTheCoins) {
  Row(1)->Upmaterial = "";
  Row(1)->unmaterialNum = "";
  SetCoins(700);
  OpenPanel(2);
  EXPECT_FALSE(Shown("AlertFlowerPotView/UpLayer/materialNode"));
  Press(kUp);
  EXPECT_EQ(PlayerDataUtil::Coins(), 200);
  EXPECT_EQ(Pots().GetFlowerPotLevel(2), 2);
}

TEST_F(FlowerPotTest, LevelFiveIsTheTop) {
  // Four upgrades from the starting level 1 reach 5.
  for (int i = 0; i < 4; ++i) Pots().UpFlowerPotLevel(6);
  ASSERT_EQ(Pots().GetFlowerPotLevel(6), 5);
  SetCoins(100000);
  OpenPanel(6);
  EXPECT_TRUE(Shown("AlertFlowerPotView/UpLayer/MaxLevelTxt"));
  EXPECT_FALSE(Shown(kUp));
  EXPECT_FALSE(Shown("AlertFlowerPotView/UpLayer/materialNode"));
  // The button is hidden, so its handler is called directly: it must refuse by itself, and with
  // 100000 coins a lack of money cannot be the reason.
  ui().GetAlertComponentByName("AlertFlowerPotView")->Find("UpLayer")->GetComponent<FlowerPotUpLayer>()->OnUpBtn();
  EXPECT_EQ(Pots().GetFlowerPotLevel(6), 5);
  EXPECT_EQ(PlayerDataUtil::Coins(), 100000);
}

}  // namespace

namespace {

TEST_F(FlowerPotTest, APotAboveTheTableShowsTheTopLabelAndTakesNothing) {
  // Level 9 is written straight into the store, past the top level of 5.
  PlayerDataUtil::UserFlowerPotLevel()->Set(2, 9);
  SetCoins(100000);
  OpenPanel(2);
  EXPECT_TRUE(Shown("AlertFlowerPotView/UpLayer/MaxLevelTxt"));
  EXPECT_FALSE(Shown(kUp));
  EXPECT_EQ(PlayerDataUtil::Coins(), 100000);
}

}  // namespace
