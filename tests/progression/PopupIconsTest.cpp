// Every icon that the reward and unlock pop-ups look up for a row of the
// content tables is a sprite of the atlas they look it up in, so neither
// pop-up ever draws a named placeholder for shipped content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/Utils.h"
#include "app/screens/AlertGet.h"
#include "data/tables/FurnitureVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "data/tables/MaterialVo.h"
#include "data/tables/SeedVo.h"
#include "data/tables/UnlockVo.h"
#include "progression/AlertUnlock.h"
#include "support/TestWorld.h"

namespace {
class PopupIconsTest : public TestWorld {
 public:
  PopupIconsTest() {
    std::string error;
    EXPECT_TRUE(JsonUtils::LoadAllData(&error)) << error;
  }
  // "atlas#sprite" of every look-up that finds nothing.
  std::vector<std::string> missing;
  void Check(const std::string& atlas, const std::string& sprite, const std::string& row) {
    if (sprite.empty() || !Utils::LoadAtlasSprite(atlas, sprite)) missing.push_back(atlas + "#" + sprite + " (" + row + ")");
  }
  void CheckRewards(const std::string& rewards) {
    auto cells = AlertGet::ParseRewards(rewards);
    ASSERT_EQ(cells.size(), 1u) << rewards;
    Check(cells[0].atlas, cells[0].sprite, rewards);
    if (!cells[0].seedAtlas.empty()) Check(cells[0].seedAtlas, cells[0].seedSprite, rewards);
  }
  std::string Missing() const {
    std::string out;
    for (auto& m : missing) out += "\n  " + m;
    return out;
  }
};
}  // namespace

TEST_F(PopupIconsTest, EveryRewardOfTheItemAndSeedTablesShowsItsIcon) {
  ASSERT_FALSE(JsonDic::dicItem.empty());
  ASSERT_FALSE(JsonDic::dicSeed.empty());
  CheckRewards("reward_coin+1");
  CheckRewards("reward_gem+1");
  for (auto& [id, item] : JsonDic::dicItem) CheckRewards("reward_item+1+" + std::to_string(id));
  // The seed cell: the rank's packet with the flower's own icon on it.
  for (auto& [id, seed] : JsonDic::dicSeed) CheckRewards("reward_seeds+" + id + "_1");
  EXPECT_TRUE(missing.empty()) << missing.size() << " reward icons missing:" << Missing();
}

TEST_F(PopupIconsTest, EveryBuildingMaterialAndFurniturePieceShowsItsIcon) {
  ASSERT_FALSE(JsonDic::dicMaterial.empty());
  ASSERT_FALSE(JsonDic::dicFurniture.empty());
  for (auto& [id, material] : JsonDic::dicMaterial) CheckRewards("reward_material+" + id + "_1");
  for (auto& [room, pieces] : JsonDic::dicFurniture)
    for (auto& piece : pieces) CheckRewards("reward_furniture+" + piece->IconRes);
  EXPECT_TRUE(missing.empty()) << missing.size() << " home icons missing:" << Missing();
}

TEST_F(PopupIconsTest, EveryFeatureOfTheUnlockTableShowsItsIcon) {
  ASSERT_FALSE(JsonDic::dicUnlock.empty());
  for (auto& [id, row] : JsonDic::dicUnlock) Check(AlertUnlock::IconAtlas(id), row->picRes, "unlock " + std::to_string(id));
  EXPECT_TRUE(missing.empty()) << missing.size() << " feature icons missing:" << Missing();
}
