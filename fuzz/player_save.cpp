// Fuzz target for the player-record load path: any file must load or be
// refused, never crash, hang or leak; a record that loads fills the store,
// saves, and loads again to the same bytes.
//
// With BW_FUZZ_SEEDS set to a folder, it first writes there the saves the
// game writes for a new player and for a late-game player (tools/run-fuzz
// seeds the corpus so).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "tests/support/SamplePlayers.h"

namespace {

void WriteSeeds(const std::filesystem::path& dir) {
  const auto data = std::filesystem::temp_directory_path() / ("bloomwear-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  bw::Paths::SetDataDir(data.string());
  auto room = std::make_shared<RoomVo>();
  room->id = 1;
  room->name = "小屋";
  JsonDic::dicRoom.Add("1", room);
  PlayerData::LoadPerson();  // the new player, written as the game writes it
  std::filesystem::copy_file(PlayerData::path(), dir / "new_player.save",
                             std::filesystem::copy_options::overwrite_existing);
  PlayerHolder late;
  late.Add("playerVo", LateGamePlayer(data.string()));
  const std::vector<uint8_t> bytes = PlayerData::Object2Bytes(late);
  std::ofstream(dir / "late_game.save", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::remove_all(data);
  bw::Resets::ResetAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::Log::SetSink([](bw::LogLevel, const std::string&) {});  // damaged inputs are the norm here
  if (const char* dir = std::getenv("BW_FUZZ_SEEDS")) WriteSeeds(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlayerVoCodec::Decoded d = PlayerVoCodec::Decode({data, size});
  if (!d.ok() || !d.holder || !d.holder->Get("playerVo")) return 0;
  // What the game does next: the store filled from the record, then saved.
  PersonData::playerVo = d.holder;
  PlayerDataUtil::F();
  std::vector<uint8_t> once, twice;
  std::string err;
  if (!PlayerVoCodec::Encode(*PersonData::playerVo, once, err)) {
    fprintf(stderr, "a loaded record does not save: %s\n", err.c_str());
    abort();
  }
  PlayerVoCodec::AppendDigest(once);
  PlayerVoCodec::Decoded again = PlayerVoCodec::Decode(once);
  if (!again.ok() || !PlayerVoCodec::Encode(*again.holder, twice, err)) {
    fprintf(stderr, "a saved record does not load again: %s\n", again.error.c_str());
    abort();
  }
  once.resize(once.size() - 12);  // without its digest
  if (once != twice) {
    fprintf(stderr, "a record saves differently once loaded again\n");
    abort();
  }
  bw::Resets::ResetAll();
  return 0;
}
