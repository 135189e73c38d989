// A save written after the store's operations reloads to the same state:
// the reloaded player, saved again, writes the same bytes.
#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "support/GameWorld.h"

namespace {
// Changes many kinds of player state, saves, drops all stores, loads the file again and compares.
// SavedBytes turns the current state into file bytes, once before and once after the reload. A few
// values are compared directly, then the whole record byte by byte, so a field lost or altered in
// loading shows even if no check names it.
class OperationsReloadTest : public GameWorld {
 public:
  std::vector<uint8_t> SavedBytes() {
    PlayerDataUtil::SaveJSON();
    std::vector<uint8_t> bytes;
    std::string why;
    // A failed read is reported but does not stop the test; the bytes are then whatever ReadAll
    // left.
    EXPECT_EQ(SaveFile::ReadAll(PlayerData::path(), bytes, why), SaveFile::Status::Ok) << why;
    return bytes;
  }
};
}  // namespace

TEST_F(OperationsReloadTest, EveryKindOfStateSurvivesTheFile) {
  PlayerDataUtil::UpdateCoins(500, true);
  PlayerDataUtil::UpdateCoins(200, false);
  PlayerDataUtil::UpdateDiamont(7, true);
  PlayerDataUtil::UpdateColorNum(2, false);
  PlayerDataUtil::UpdateItem(30, 4, true);
  PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Clay, 3, true);
  PlayerDataUtil::AddEXP(20);
  PlayerDataUtil::AddEXP(5);
  int granted = 0;
  for (const auto& [id, c] : JsonDic::dicClothes) {
    // Grants the first twelve rows: the thirteenth pass finds granted at 12 and leaves the loop.
    if (granted++ == 12) break;
    Own(id);
  }
  // Uses the second row of the table, which the loop above has just granted.
  PlayerDataUtil::UpdateSlot("hat_1", "img", "hat", JsonDic::dicClothes.At(1).first);
  PlayerDataUtil::AddEquipColor(501, {"501", "502"}, true);
  PlayerDataUtil::UnlockMakeUp("EYE", 4);
  PlayerDataUtil::UpdateClotheGuaranteed(301);
  // Draws the day's tasks, which the at(0) on the next line needs.
  PlayerDataUtil::DailyTaskTimer(17);
  PlayerDataUtil::UpdateDailyTask(static_cast<DalityTaskEnum>(PlayerDataUtil::dailyTask()->at(0)->id), true);
  PlayerDataUtil::UpdateUserAchievement("12", 9);
  PlayerDataUtil::GetAttendances();
  PlayerDataUtil::UpdateAttendance(1);
  PlayerDataUtil::UpdateAttendanceTimer();
  PlayerDataUtil::AddVideoCount("FLOWERPOT_3");
  PlayerDataUtil::CheckCode("SPRING24");
  PlayerDataUtil::UpdateNpcTopic(2, 201, 2);
  PlayerDataUtil::UpdateAlbumCard(1001);
  PlayerDataUtil::UpdatePhotoSticker(3);
  PlayerDataUtil::addTa("event_5");
  PlayerDataUtil::UpdateUserSeed("102", "B", 3, "seed_102", true);
  PlayerDataUtil::UpdateFlower("2", "102", 1700000000000, FlowerType::SEEDLING, StageTyope::WATERING);
  PlayerDataUtil::UpdateMakeSeedNum(101, 2);
  PlayerDataUtil::UpdateFurniture(JsonDic::dicFurniture.At(0).second.front());
  PlayerDataUtil::UpdatePower(3);
  PlayerDataUtil::UpdateRecoverPower(1700000001234);
  const std::vector<uint8_t> before = SavedBytes();
  // Copies the record but shares what it points to, so the old level and equipment stay readable
  // after the stores are reset.
  const PlayerVo was = PlayerDataUtil::F();

  // The order counts: the data directory and the tables have to be in place again before
  // LoadPerson reads the file.
  bw::Resets::ResetAll();
  bw::Paths::SetDataDir(dataDir().string());
  ASSERT_TRUE(JsonUtils::LoadAllData());
  PlayerData::LoadPerson();
  ASSERT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::Loaded);
  const PlayerVo& now = PlayerDataUtil::F();
  EXPECT_EQ(now.level->level, was.level->level);
  EXPECT_EQ(now.level->EXP, was.level->EXP);
  EXPECT_EQ(now.equip->size(), was.equip->size());
  EXPECT_EQ(now.power, 3);
  // The key is the part's name followed by the id, here "EYE" and 4.
  EXPECT_EQ(now.userMakeUp->Get("EYE4")->id, 4);
  // The record writes the same bytes again (the holder's Version counts the
  // saves, as .NET's dictionary does, so the files differ there).
  auto record = [](const std::vector<uint8_t>& file) {
    // A fresh holder gives both files the same holder counters, which leaves the player record as
    // the one thing compared.
    PlayerHolder holder;
    holder.Add("playerVo", PlayerData::Bytes2Object(file)->Get("playerVo"));
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(PlayerVoCodec::Encode(holder, out, error)) << error;
    return out;
  };
  EXPECT_EQ(record(SavedBytes()), record(before));
}
