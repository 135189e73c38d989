// Start-up as the entry component runs it: a start that could not load the
// last save tells the player; the executable's start holds its saves until
// the first frame is shown, and a run that ends at once still writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameEnter.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Singletons.h"
#include "support/TestWorld.h"

namespace {

class GameEnterStart : public TestWorld {};

// The character name as the save file holds it.
std::string SavedName() {
  std::ifstream in(PlayerData::path(), std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto holder = PlayerData::Bytes2Object(bytes);
  const Ref<PlayerVo>* vo = holder ? holder->Find("playerVo") : nullptr;
  return vo && *vo ? (*vo)->name : std::string("<no save>");
}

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

TEST_F(GameEnterStart, HeldStartUpSavesReachTheFileAsTheFrameAfterTheFirstShownBegins) {
  GameEnter::HoldStartupSaves();
  auto* entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
  ASSERT_FALSE(entry->StartupFailed()) << entry->StartupError();
  PlayerDataUtil::Name("held");  // as start-up's bookkeeping saves
  Frame();
  entry->FirstFrameShown();
  EXPECT_NE(SavedName(), "held");
  Frame();
  EXPECT_EQ(SavedName(), "held");
}

TEST_F(GameEnterStart, HeldStartUpSavesAreWrittenWhenTheRunEndsAfterItsFirstFrame) {
  GameEnter::HoldStartupSaves();
  bw::GameObject* go = world().CreateObject("GameEnter");
  auto* entry = go->AddComponent<GameEnter>();
  ASSERT_FALSE(entry->StartupFailed());
  PlayerDataUtil::Name("held");
  Frame();
  entry->FirstFrameShown();
  EXPECT_NE(SavedName(), "held");
  world().DestroyImmediate(go);
  EXPECT_EQ(SavedName(), "held");
}

}  // namespace
