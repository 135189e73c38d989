// The garden's saved state in the player-state store: seed stacks, plot
// records and the flower handbook.
#include <gtest/gtest.h>

#include "app/core/MessageCenter.h"
#include "data/player/PlayerDataUtil.h"
#include "support/GameWorld.h"

namespace {

// Follows the garden's records through PlayerDataUtil: seed stacks, plots, the handbook and
// batched saves. The constructor subscribes to the two seed messages and turns each into a line of
// text, so a test can compare the bag and what listeners were told. Plot and seed lookups return
// shared records or null.
class GardenStateTest : public GameWorld {
 public:
  GardenStateTest() {
    for (const char* n : {MessageName::UPDATE_USER_SEED_COUNT, MessageName::REDUCE_SEED_COUNT})
      MessageCenter::Instance().RigisterListener(
          n, MessageCenter::messageDelHandle::Function(nullptr, this, [this](const Message& m) {
            const auto* s = m.BodyAs<Ref<UserSeedVo>>();
            // Writes "?" when the body is of another type or holds null, so a wrong message shows
            // up as a mismatch and not as a crash.
            bodies.push_back(m.Name + " " + (s && *s ? (*s)->id + " x" + std::to_string((*s)->seedCount) : "?"));
          }));
  }
  // Lists the stacks in stored order, which makes the order of acquisition part of each
  // comparison.
  static std::vector<std::string> Bag() {
    std::vector<std::string> out;
    for (const auto& s : *PlayerDataUtil::UserSeedList()) out.push_back(s->id + " x" + std::to_string(s->seedCount));
    return out;
  }
  // Messages in the order they arrived, as name, seed id and count.
  std::vector<std::string> bodies;
};

}  // namespace

TEST_F(GardenStateTest, SeedStacksGrowShrinkAndGoAtZero) {
  // Removes any seeds the player already holds, so the order and counts below come from this test
  // alone.
  PlayerDataUtil::UserSeedList()->clear();
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateUserSeed("201", "B", 2, "seed_201", true); }));
  PlayerDataUtil::UpdateUserSeed("101", "C", 3, "seed_101", true);
  // Joins the existing stack, 2 + 1 = 3, and keeps its place ahead of 101.
  PlayerDataUtil::UpdateUserSeed("201", "B", 1, "", true);
  EXPECT_EQ(Bag(), (std::vector<std::string>{"201 x3", "101 x3"}));  // in order of first acquisition
  EXPECT_EQ(PlayerDataUtil::SelectUserSeedVo("101")->rank, "C");

  PlayerDataUtil::UpdateUserSeed("101", "c", 1, "", false);
  PlayerDataUtil::UpdateUserSeed("201", "c", 3, "", false);  // exactly the stack: it goes
  EXPECT_EQ(Bag(), (std::vector<std::string>{"101 x2"}));
  EXPECT_EQ(PlayerDataUtil::SelectUserSeedVo("201"), nullptr);
  // Taking what the player does not have changes nothing and tells no one, but saves.
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateUserSeed("999", "c", 1, "", false); }));
  PlayerDataUtil::UpdateUserSeed("101", "c", 5, "", false);  // more than held: gone, never negative
  EXPECT_TRUE(PlayerDataUtil::UserSeedList()->empty());

  // A message carries the count after the change, even below zero: 2 - 5 is told as -3 although
  // the stack is removed. The attempt on 999 appears nowhere.
  EXPECT_EQ(bodies, (std::vector<std::string>{"UpdateUserSeedCount 201 x2", "UpdateUserSeedCount 101 x3",
                                              "UpdateUserSeedCount 201 x3", "ReduceSeedCount 101 x2",
                                              "ReduceSeedCount 201 x0", "ReduceSeedCount 101 x-3"}));
}

// Names match exactly, case included; what is not recognised, such as "X" or "sp", falls back to
// C.
TEST_F(GardenStateTest, RanksByName) {
  const std::pair<const char*, RankEnum> cases[] = {{"C", RankEnum::C},  {"B", RankEnum::B}, {"A", RankEnum::A},
                                                    {"S", RankEnum::S},  {"SP", RankEnum::SP}, {"L", RankEnum::L},
                                                    {"X", RankEnum::C}, {"", RankEnum::C},  {"sp", RankEnum::C}};
  for (const auto& [text, rank] : cases) EXPECT_EQ(PlayerDataUtil::GetRank(text), rank) << text;
}

TEST_F(GardenStateTest, PlotRecordsAreWrittenInPlaceAndRemoved) {
  PlayerDataUtil::flowerlist()->clear();
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateFlower("2", "101", 1000, FlowerType::SEED, StageTyope::WATERING); }));
  PlayerDataUtil::UpdateFlower("5", "201", 2000, FlowerType::SEED, StageTyope::WATERING);
  // Taken before the second update, so the comparison below can tell a changed record from a
  // replaced one.
  Ref<FlowerVo> two = PlayerDataUtil::SelectUserFlower("2");
  PlayerDataUtil::UpdateFlower("2", "102", 3000, FlowerType::SEEDLING, StageTyope::TIMEING);
  ASSERT_EQ(PlayerDataUtil::flowerlist()->size(), 2u);
  EXPECT_EQ(PlayerDataUtil::SelectUserFlower("2"), two);  // the same record, changed in place
  EXPECT_EQ(two->seedId, "102");
  EXPECT_EQ(two->time, 3000);
  EXPECT_EQ(two->flowerType, FlowerType::SEEDLING);
  EXPECT_EQ(two->stageType, StageTyope::TIMEING);

  EXPECT_TRUE(Saves([] { PlayerDataUtil::RemoveFlowerInfo("2"); }));
  EXPECT_EQ(PlayerDataUtil::SelectUserFlower("2"), nullptr);
  EXPECT_TRUE(Saves([] { PlayerDataUtil::RemoveFlowerInfo("2"); }));  // absent: nothing to remove
  EXPECT_EQ(PlayerDataUtil::flowerlist()->size(), 1u);
}

TEST_F(GardenStateTest, HandbookCountsAndOpenedPlots) {
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdatePBFlower(102, 1); }));
  PlayerDataUtil::UpdatePBFlower(102, 2);
  PlayerDataUtil::UpdatePBFlower(101, 1);
  // Counts for one flower add up, 1 + 2 = 3, and 101 keeps its own.
  EXPECT_EQ(PlayerDataUtil::DicPBFlower()->Get(102), 3);
  EXPECT_EQ(PlayerDataUtil::DicPBFlower()->Get(101), 1);

  EXPECT_TRUE(Saves([] { PlayerDataUtil::AddFlowerState("FLOWERPOT_6", "6"); }));
  PlayerDataUtil::AddFlowerState("FLOWERPOT_6", "7");  // a plot is opened once
  // The first value stays; the later "7" is ignored.
  EXPECT_EQ(PlayerDataUtil::FlowerState()->Get("FLOWERPOT_6"), "6");
}

TEST_F(GardenStateTest, ABatchOfSavesIsWrittenOnceWhenItCloses) {
  // The outer batch ends with the lambda, so its save falls inside what Saves observes.
  const bool savedInside = Saves([&] {
    PlayerDataUtil::SaveBatch outer;
    PlayerDataUtil::UpdateFlower("1", "101", 1000, FlowerType::SEED, StageTyope::WATERING);
    {
      // Closing this nested batch must not write, although UpdateCoins asked for a save within it.
      PlayerDataUtil::SaveBatch inner;
      PlayerDataUtil::UpdateCoins(5, true);
    }
    EXPECT_FALSE(SaveExists());  // held back until the outermost batch closes
  });
  EXPECT_TRUE(savedInside);
  // A batch in which nothing asked for a save writes nothing when it closes.
  EXPECT_FALSE(Saves([] { PlayerDataUtil::SaveBatch nothingAsked; }));
}
