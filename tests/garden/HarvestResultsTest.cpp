// A harvest through to its result: the summon result screens consume the
// flower and roll the drops of the plot's flower pot.
#include <gtest/gtest.h>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/FlowerPotVo.h"
#include "data/tables/SeedMaterialVo.h"
#include "garden/AlertMatureView.h"
#include "garden/FlowerPotMgr.h"
#include "garden/HarvestFixture.h"
#include "garden/MaterialtItem.h"

namespace {

class HarvestResultsTest : public HarvestFixture {
 public:
  HarvestResultsTest() {
    PlayerDataUtil::Guid(10000);
    Listen({MessageName::RESET_FLOWER});
    // Drops of two and one, as the pots' bonuses allow.
    auto row = JsonDic::dicSeedMaterial.Get(101);
    row->commonNum = 2;
    row->keshuNum = 1;
  }
  void Harvest(const std::string& plot) {
    auto* view = Open<AlertMatureView>("AlertMatureView");
    ASSERT_NE(view, nullptr);
    view->initPlot(SummonPlot{"101", plot, plot});
  }
  int Resets() const { return SentCount(MessageName::RESET_FLOWER); }
};

// Draws left unqueued give the lowest value of their range: every drop roll
// succeeds and the first common material is picked.
TEST_F(HarvestResultsTest, APotOfKindsOneAndTwoRollsTwiceAndListsBothDrops) {
  FlowerPotMgr::Instance()->UpFlowerPotLevel(3);  // level 2: kinds "1,2"
  SetDiamonds(30);
  Harvest("3");
  Press("AlertMatureView/Bg/dicBg/DicBtn");
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_EQ(Resets(), 1);
  EXPECT_EQ(Toast(), "获得材料：花瓣X2  蔷薇科精华X1");
  EXPECT_EQ(MaterialtItem::Owned(11), 2);
  EXPECT_EQ(MaterialtItem::Owned(21), 1);
}

TEST_F(HarvestResultsTest, APotOfOneKindRollsOnce) {
  SetDiamonds(30);
  Harvest("4");  // level 1: kind "1"
  Press("AlertMatureView/Bg/dicBg/DicBtn");
  EXPECT_EQ(Toast(), "获得材料：花瓣X2");
  EXPECT_EQ(MaterialtItem::Owned(21), 0);
}

TEST_F(HarvestResultsTest, AFailedCoinSummonConsumesTheFlowerChargesNothingAndStillDrops) {
  SetCoins(1000);
  Draws({100});
  Harvest("3");
  Press("AlertMatureView/Bg/coinsBg/CoinsBtn");
  EXPECT_TRUE(ui().IsExitsAlert("AlertGetEquipLossView"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_EQ(PlayerDataUtil::Coins(), 1000);
  EXPECT_EQ(Resets(), 1);
  EXPECT_EQ(MaterialtItem::Owned(11), 2);
}

TEST_F(HarvestResultsTest, AnEmptyCommonListDropsOnlyTheFamilyItem) {
  FlowerPotMgr::Instance()->UpFlowerPotLevel(3);
  JsonDic::dicFlowerPot.Get(2)->comMaterial = "";
  SetDiamonds(30);
  Harvest("3");
  Press("AlertMatureView/Bg/dicBg/DicBtn");
  EXPECT_EQ(Toast(), "获得材料：蔷薇科精华X1");
}

}  // namespace
