/*
 * Tests the reward pop-up in two stages. ParseRewards turns a comma-separated string into cells,
 * which a table compares whole with atlas, sprite, overlay and count; this needs the data tables
 * but no running game. The screen test then opens "AlertGet" with such a string and checks that
 * each reward has its cell with a picture and, where due, a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/screens/AlertGet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "data/tables/SeedVo.h"
#include "support/TestWorld.h"

namespace {
class AlertGetTest : public TestWorld {
 public:
  // Loads the data tables, from which both the parser and the expected values take their picture
  // names.
  AlertGetTest() {
    std::string error;
    loaded = JsonUtils::LoadAllData(&error);
    EXPECT_TRUE(loaded) << error;
  }
  bool loaded = false;
};
using Cell = AlertGet::Cell;
}  // namespace

TEST_F(AlertGetTest, RewardStrings) {
  // Coins and gems are drawn with the pictures of items 1 and 2, so those rewards share the item
  // atlas.
  const std::string item1 = JsonDic::dicItem.Get(1)->res;
  const std::string item2 = JsonDic::dicItem.Get(2)->res;
  const std::string item3 = JsonDic::dicItem.Get(3)->res;
  auto seed = JsonDic::dicSeed.Get("701");
  ASSERT_TRUE(seed);
  // The blank first entry lets the rank, 1 to 6, serve as the index: rank 3 gives "A" and the sack
  // "zhongzibao_A". The two asserts keep the index inside the array.
  const char* ranks[] = {"", "C", "B", "A", "S", "SP", "L"};
  ASSERT_GE(seed->rank, 1);
  ASSERT_LE(seed->rank, 6);
  const std::string sack = std::string("zhongzibao_") + ranks[seed->rank];
  auto clothes = JsonDic::dicClothes.Get("10103");
  ASSERT_TRUE(clothes);
  const std::string itemAtlas = "Texture/IconUI/ItemIcon/ItemIcon";
  const std::string seedAtlas = "Texture/IconUI/SeedIconUI/SeedIconUI";

  struct Case {
    std::string rewards;
    std::vector<Cell> cells;
  };
  // Coins lose leading zeros ("050" becomes "50"), while a seed's count stays as written ("03").
  // Sand gets ":00" added to its minutes. Followers give no cell, and an unknown entry is skipped
  // without losing those after it.
  std::vector<Case> cases = {
      {"", {}},
      {"reward_coin+050,reward_gem+5",
       {{false, itemAtlas, item1, false, "", "", true, "50"}, {false, itemAtlas, item2, false, "", "", true, "5"}}},
      {"reward_follow+3", {}},
      {"reward_item+2+3", {{false, itemAtlas, item3, true, "", "", true, "2"}}},
      {"reward_clothes+10103",
       {{false, "Texture/IconUI/ClothingIcon/ClothingIcon", clothes->iconName, false, "", "", false, ""}}},
      {"reward_furniture+sofa_1", {{false, "Texture/IconUI/RoomIcon/RoomIcon", "sofa_1", false, "", "", false, ""}}},
      {"reward_seeds+701_03", {{true, seedAtlas, sack, false, seedAtlas, seed->IconRes, true, "03"}}},
      {"reward_sandOfTime+sand_icon|30",
       {{true, "Texture/PoupUI/sandOfTimeUI/sandOfTimeUI", "sand_icon", true, "", "", true, "30:00"}}},
      {"reward_gem+1,bogus,reward_coin+2", {{false, itemAtlas, item2, false, "", "", true, "1"},
                                            {false, itemAtlas, item1, false, "", "", true, "2"}}},
  };
  for (auto& c : cases) EXPECT_EQ(AlertGet::ParseRewards(c.rewards), c.cells) << c.rewards;
}

namespace {
class AlertGetScreen : public GameFixture {};
}  // namespace

TEST_F(AlertGetScreen, EachRewardGetsACellWithItsPictureAndCount) {
  ASSERT_EQ(ui().ShowAlert("AlertGet", "reward_coin+50,reward_seeds+701_03,reward_clothes+10103"), 1);
  bw::GameObject* content = ui().GetAlertComponentByName("AlertGet")->Find("Bg/Scroll View/Viewport/Content");
  ASSERT_TRUE(content);
  ASSERT_EQ(content->ChildCount(), 3u);
  struct Want {
    bool num;
    const char* count;
    bool seedOverlay;
  } want[] = {{true, "50", false}, {true, "03", true}, {false, "", false}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    bw::GameObject* cell = content->Child(i);
    auto* icon = cell->Find("icon") ? cell->Find("icon")->GetComponent<bw::Image>() : nullptr;
    ASSERT_TRUE(icon);
    // A picture that cannot be found leaves its name in missingSprite, so the test passes without
    // the art but fails when no picture was asked for.
    EXPECT_TRUE(icon->sprite() || !icon->missingSprite().empty()) << "a picture or its named stand-in";
    bw::GameObject* num = cell->Find("num");
    ASSERT_TRUE(num);
    EXPECT_EQ(num->activeSelf(), want[i].num);
    if (want[i].num) {
      EXPECT_EQ(num->GetComponent<bw::Text>()->text(), want[i].count);
    }
    // A cell without the overlay object is accepted; where it exists, it must be on for seeds
    // alone.
    if (bw::GameObject* overlay = cell->Find("icon/seed")) {
      EXPECT_EQ(overlay->activeSelf(), want[i].seedOverlay);
    }
  }
}
