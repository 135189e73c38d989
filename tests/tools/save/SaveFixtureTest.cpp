// Save fixtures: the described player is what the game loads back.
#include <gtest/gtest.h>

#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "support/TestWorld.h"
#include "tools/save/SaveFixture.h"

namespace {

// TestWorld gives every test its own data directory, so a save written in one test is not read
// back in another.
class SaveFixtureTest : public TestWorld {
 public:
  // Writes the fixture, then loads the file as a fresh start would.
  PlayerVo WriteAndLoad(const std::string& text) {
    std::string error;
    // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which does not
    // compile in a function that returns a PlayerVo.
    EXPECT_TRUE(SaveFixture::Write(text, &error)) << error;
    // Clears the process-wide stores, so that the player below has to come from the file. The
    // directory is set again after the reset, to make the load look where Write left the save.
    bw::Resets::ResetAll();
    bw::Paths::SetDataDir(dataDir().string());
    EXPECT_TRUE(JsonUtils::LoadAllData());
    PlayerData::LoadPerson();
    EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::Loaded);
    return PlayerDataUtil::F();
  }
};

}  // namespace

TEST_F(SaveFixtureTest, DescribedPlayerLoadsBack) {
  PlayerVo vo = WriteAndLoad(
      "# a returning adult player\n"
      "name 小花 朵朵\n"
      "identity verified adult\n"
      "protocol yes\n"
      "guide OpenAnim\n"
      "step 1016\n"
      "\n"
      "level 12 exp 40\n"
      "coins 50000\n"
      "diamonds 300\n"
      "dye 7\n"
      "item 30 4\n"
      "material Stone 9\n"
      "fans 120\n"
      "popularity 3\n"
      "power 2 window 90\n"
      "started 1344\n"
      "music off\n");
  EXPECT_EQ(vo.name, "小花 朵朵");
  EXPECT_FALSE(vo.pUid.empty());
  EXPECT_TRUE(vo.isAdult);
  EXPECT_TRUE(vo.isProtocol);
  // An ASSERT, because the next line indexes the list.
  ASSERT_EQ(vo.functionGuid->size(), 1u);
  EXPECT_EQ((*vo.functionGuid)[0], "OpenAnim");
  EXPECT_EQ(vo.guid, 1016);
  EXPECT_EQ(vo.level->level, 12);
  EXPECT_EQ(vo.level->EXP, 40);
  // Coins, diamonds and dye share one dictionary with ordinary items, under the keys 1, 2 and 3;
  // "item 30 4" uses its own id as the key.
  EXPECT_EQ(*vo.ItemDic->Find(1), 50000);
  EXPECT_EQ(*vo.ItemDic->Find(2), 300);
  EXPECT_EQ(*vo.ItemDic->Find(3), 7);
  EXPECT_EQ(*vo.ItemDic->Find(30), 4);
  EXPECT_EQ(*vo.Material->Find(EnemuType::MaterialType::Stone), 9);
  EXPECT_EQ(vo.FansNum, 120);
  EXPECT_EQ(vo.popularityLevel, 3);
  EXPECT_EQ(vo.power, 2);
  const int64_t now = world().clock().UnixMs();
  // "window 90" counts seconds back from now, 90 * 1000 = 90000 ms, while "started 1344" below
  // counts minutes. No frame runs in this test, so the times can be compared exactly.
  EXPECT_EQ(vo.RecoverPowerTime, now - 90000);
  EXPECT_EQ(vo.StartTime, now - 1344 * 60000LL);
  EXPECT_FALSE(vo.IsMusic);
  EXPECT_TRUE(vo.IsSound);
  // What the fixture does not name keeps the new player's values.
  EXPECT_EQ(vo.ChooseRoomId, 1);
  EXPECT_EQ(vo.userSeed->size(), 1u);
}

TEST_F(SaveFixtureTest, OwnedClothesAreGrantedAsTheGameGrantsThem) {
  PlayerVo some = WriteAndLoad("own-clothes 10103 10103");
  // The same id is given twice above; the check for a size of 1 further down shows that the repeat
  // adds nothing.
  const size_t base = some.equip->size();
  EXPECT_EQ(some.equip->back()->id, "10103");
  PlayerVo all = WriteAndLoad("own-clothes all");
  // A new player owns nothing yet; every piece once, each in its indexes.
  EXPECT_EQ(all.equip->size(), JsonDic::dicClothes.size());
  EXPECT_EQ(base, 1u);
  // Adds up the suit lists. A piece missing from its suit or entered twice would move the sum away
  // from the table's size.
  size_t bySuit = 0;
  for (const auto& [suit, list] : *all.suitByEquip) bySuit += list->size();
  EXPECT_EQ(bySuit, JsonDic::dicClothes.size());
  std::string error;
  EXPECT_FALSE(SaveFixture::Write("own-clothes 424242", &error));
  EXPECT_NE(error.find("no clothes 424242"), std::string::npos) << error;
}

TEST_F(SaveFixtureTest, SeedsAndPlots) {
  PlayerVo vo = WriteAndLoad(
      "seed 101 0\n"
      "seed 301 4\n"
      "seed 601 2\n"
      "seed 301 3\n"
      "plot 2 103 SEEDLING TIMEING 30\n"
      "plot 1 101 MATURE HARVEST\n");
  // Four seed lines leave two entries: 101 with count 0 is absent, and the second line for 301
  // replaces 4 by 3 instead of adding up to 7. 601, of rank L, stands before 301, of rank A,
  // though the text names 301 first.
  ASSERT_EQ(vo.userSeed->size(), 2u);
  EXPECT_EQ((*vo.userSeed)[0]->id, "601");
  EXPECT_EQ((*vo.userSeed)[0]->rank, "L");
  EXPECT_EQ((*vo.userSeed)[0]->iconName, "seed_601");
  EXPECT_EQ((*vo.userSeed)[1]->id, "301");
  EXPECT_EQ((*vo.userSeed)[1]->seedCount, 3);
  EXPECT_EQ((*vo.userSeed)[1]->rank, "A");
  ASSERT_EQ(vo.flower->size(), 2u);
  const FlowerVo& two = *(*vo.flower)[0];
  EXPECT_EQ(two.id, "2");
  EXPECT_EQ(two.seedId, "103");
  EXPECT_EQ(two.flowerType, FlowerType::SEEDLING);
  EXPECT_EQ(two.stageType, StageTyope::TIMEING);
  EXPECT_EQ(two.time, clock().UnixMs() - 30000);
  EXPECT_EQ((*vo.flower)[1]->stageType, StageTyope::HARVEST);
}

TEST_F(SaveFixtureTest, MinorAndNoIdentity) {
  EXPECT_FALSE(WriteAndLoad("identity verified minor").isAdult);
  // The later identity line wins and takes back both the uid and the adult flag that the earlier
  // one set.
  PlayerVo none = WriteAndLoad("identity verified adult\nidentity none");
  EXPECT_TRUE(none.pUid.empty());
  EXPECT_FALSE(none.isAdult);
}

TEST_F(SaveFixtureTest, BadLinesNameTheLineAndSaveNothing) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"coins lots", "line 1: not a whole number: lots"},
      {"coins 1\nlevel 0", "line 2: a level starts at 1"},
      {"level 3 exp", "line 1: level takes 1 number"},
      {"fly away", "line 1: unknown operation fly"},
      {"identity maybe", "line 1: identity takes"},
      {"power 6", "line 1: stamina runs from 0 to 5"},
      {"seed 999 1", "line 1: no seed 999"},
      {"plot 1 101 BLOOM TIMEING", "line 1: a plot's state is SEED, SPROUTING, SEEDLING, GROWUP or MATURE"},
      {"material Gold 1", "line 1: no material Gold"},
      {"item 30", "line 1: item takes 2 numbers"},
      {"diamonds 99999999999", "not a whole number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveFixture::Write(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    // The file holds the new player, without the fixture's earlier lines.
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_EQ(SaveFile::ReadAll(PlayerData::path(), bytes, why), SaveFile::Status::Ok);
    auto holder = PlayerData::Bytes2Object(bytes);
    ASSERT_TRUE(holder);
    // Key 1 holds the coins, 2000 for a new player. A 1 here after the case "coins 1\nlevel 0"
    // would mean that a half-applied fixture had been saved.
    EXPECT_EQ(*holder->Get("playerVo")->ItemDic->Find(1), 2000) << c.text;
  }
}
