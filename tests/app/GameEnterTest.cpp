// Start-up as the entry component runs it: a start that could not load the
// last save tells the player.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/GameEnter.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Singletons.h"
#include "support/TestWorld.h"

namespace {

class GameEnterStart : public TestWorld {};

TEST_F(GameEnterStart, AFallBackToTheBackupIsToldWithAToast) {
  // Two saves, then the last one damaged on the disk.
  auto room = std::make_shared<RoomVo>();
  room->id = 1;
  JsonDic::dicRoom.Add("1", room);
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("kept");
  PlayerDataUtil::Name("lost");
  std::vector<uint8_t> bytes;
  {
    std::ifstream in(PlayerData::path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bytes.at(200) ^= 0x10;
  std::ofstream(PlayerData::path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bw::Resets::ResetAll();

  auto* entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  ASSERT_FALSE(entry->StartupFailed()) << entry->StartupError();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::LoadedBackup);
  EXPECT_EQ(PlayerDataUtil::Name(), "kept");
  EXPECT_TRUE(Core::Managers::UIMgr::g_Ins().IsExitsTips("TipsTipView"));
}

TEST_F(GameEnterStart, AGoodSaveLoadsWithoutAToast) {
  auto* entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  ASSERT_FALSE(entry->StartupFailed()) << entry->StartupError();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::NewPlayer);
  EXPECT_FALSE(Core::Managers::UIMgr::g_Ins().IsExitsTips("TipsTipView"));
}

}  // namespace
