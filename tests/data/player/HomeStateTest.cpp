// Rooms, furniture and the workshop's counts in the player store.
#include <gtest/gtest.h>

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "support/GameWorld.h"

namespace {
class HomeStateTest : public GameWorld {
 public:
  static int Completed(int id) {
    auto a = PlayerDataUtil::GetUserCompleteAchievementById(id);
    return a ? a->completeCount : -1;
  }
};
}  // namespace

TEST_F(HomeStateTest, RoomsAreAddedOnce) {
  auto room = JsonDic::dicRoom.Get("1");
  ASSERT_TRUE(room);
  auto pieces = PlayerDataUtil::furniture()->Get(1);
  ASSERT_TRUE(pieces);  // a new player owns room 1
  EXPECT_FALSE(Saves([&] { PlayerDataUtil::UpdateRoom(room); }));
  EXPECT_EQ(PlayerDataUtil::furniture()->Get(1), pieces);  // its list untouched
  auto other = JsonDic::dicRoom.At(1).second;
  EXPECT_TRUE(Saves([&] { PlayerDataUtil::UpdateRoom(other); }));
  EXPECT_TRUE(PlayerDataUtil::room()->ContainsKey(other->id));
  ASSERT_TRUE(PlayerDataUtil::furniture()->Get(other->id));
  EXPECT_TRUE(PlayerDataUtil::furniture()->Get(other->id)->empty());
}

TEST_F(HomeStateTest, TheLastPieceOfARoomCompletesIt) {
  const auto* rows = JsonDic::dicFurniture.Find(1);
  ASSERT_TRUE(rows);
  ASSERT_GE(rows->size(), 2u);
  for (size_t i = 0; i + 1 < rows->size(); ++i) PlayerDataUtil::UpdateFurniture((*rows)[i]);
  EXPECT_EQ(Completed(11), -1);
  // The same piece again: one copy, no save.
  EXPECT_FALSE(Saves([&] { PlayerDataUtil::UpdateFurniture((*rows)[0]); }));
  PlayerDataUtil::UpdateFurniture(rows->back());
  EXPECT_EQ(PlayerDataUtil::furniture()->Get(1)->size(), rows->size());
  EXPECT_EQ(Completed(11), 0);  // the record is made by the first step
  // A room without table rows never completes.
  auto stray = std::make_shared<FurnitureVo>(*rows->front());
  stray->home = 4242;
  PlayerDataUtil::UpdateFurniture(stray);
  EXPECT_EQ(Completed(11), 0);
  EXPECT_EQ(PlayerDataUtil::furniture()->Get(4242)->size(), 1u);
}

TEST_F(HomeStateTest, CountsAndChoices) {
  PlayerDataUtil::UpdateMakeSeedNum(101, 2);
  PlayerDataUtil::UpdateMakeSeedNum(101, 3);
  EXPECT_EQ(*PlayerDataUtil::MakeSeedDic()->Find(101), 5);
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateChooseRoomId(2); }));
  EXPECT_EQ(PlayerDataUtil::chooseRoomId(), 2);
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateBlindBoxTime(1); }));
  EXPECT_EQ(PlayerDataUtil::BlindBoxTime(), 1);
}
