// Random single-bit flips of a late-game save file: each one is refused (the
// file kept aside, the backup loaded) or leaves the content as it was, and
// none reaches the backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Singletons.h"
#include "support/SamplePlayers.h"
#include "support/FileBytes.h"
#include "support/TestWorld.h"

namespace {


std::vector<uint8_t> Stream(const PlayerHolder& holder) {
  std::vector<uint8_t> bytes;
  std::string err;
  EXPECT_TRUE(PlayerVoCodec::Encode(holder, bytes, err)) << err;
  return bytes;
}

class SaveDamage : public TestWorld {};

TEST_F(SaveDamage, NoFlippedBitOfALateGameSaveLoadsChangedContent) {
  PlayerHolder holder;
  holder.Add("playerVo", LateGamePlayer("/photos"));
  const std::vector<uint8_t> stream = Stream(holder);
  std::vector<uint8_t> file = PlayerData::Object2Bytes(holder);

  std::mt19937 random(20240611);
  struct Flip {
    size_t at;
    int bit;
  };
  std::vector<Flip> flips(2000);
  for (Flip& f : flips) f = {random() % file.size(), static_cast<int>(random() % 8)};
  int refused = 0, unchanged = 0, changed = 0;
  for (const Flip& f : flips) {
    file[f.at] ^= static_cast<uint8_t>(1u << f.bit);
    PlayerVoCodec::Decoded d = PlayerVoCodec::Decode(file);
    file[f.at] ^= static_cast<uint8_t>(1u << f.bit);
    if (!d.ok() || !d.holder || !d.holder->Get("playerVo")) {
      ++refused;
    } else if (Stream(*d.holder) == stream) {
      ++unchanged;
    } else {
      ++changed;
      ADD_FAILURE() << "bit " << f.bit << " of byte " << f.at << " loads changed content";
    }
  }
  std::cout << "[ flips    ] 2000 single-bit flips of a " << file.size() << "-byte late-game save: " << refused
            << " refused, " << unchanged << " unchanged content, " << changed << " changed content\n";
  EXPECT_EQ(changed, 0);

  // Through the files, for every twentieth flip: the damaged save is kept
  // aside or loads as it was, and the backup never takes a damaged file.
  auto room = std::make_shared<RoomVo>();
  room->id = 1;
  const std::string main = PlayerData::path();
  for (size_t i = 0; i < flips.size(); i += 20) {
    SCOPED_TRACE(testing::Message() << "bit " << flips[i].bit << " of byte " << flips[i].at);
    bw::Resets::ResetAll();
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    JsonDic::dicRoom.Add("1", room);
    SaveFile::FlushToDisk() = false;  // what is measured here is not the disk
    PlayerData::LoadPerson();
    PersonData::playerVo->Set("playerVo", LateGamePlayer("/photos"));
    PlayerDataUtil::F();
    PlayerDataUtil::Name("before");  // the backup-to-be
    PlayerDataUtil::Name("晚风里的花");
    const std::vector<uint8_t> backup = ReadFile(PlayerData::BackupPath());
    std::vector<uint8_t> damaged = ReadFile(main);
    damaged[flips[i].at % damaged.size()] ^= static_cast<uint8_t>(1u << flips[i].bit);
    WriteFile(main, damaged);
    bw::Resets::ResetAll();
    JsonDic::dicRoom.Add("1", room);
    SaveFile::FlushToDisk() = false;
    PlayerData::LoadPerson();
    const bool fellBack = PlayerData::LastOutcome() == PlayerData::LoadOutcome::LoadedBackup;
    ASSERT_TRUE(fellBack || PlayerData::LastOutcome() == PlayerData::LoadOutcome::Loaded);
    EXPECT_EQ(PlayerDataUtil::Name(), fellBack ? "before" : "晚风里的花");
    EXPECT_EQ(ReadFile(PlayerData::BackupPath()), backup);
    PlayerDataUtil::Name("after");
    // The backup is now the good save this one replaced: never the damaged file.
    auto kept = PlayerData::Bytes2Object(ReadFile(PlayerData::BackupPath()));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Get("playerVo")->name, fellBack ? "before" : "晚风里的花");
  }
}

}  // namespace
