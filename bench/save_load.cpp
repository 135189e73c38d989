// The cost of saving and loading the player state, for a new player and a
// late-game player, beside a plain write+rename of the same bytes (the cost
// of the disk alone). The flush to the disk is measured apart.
#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <unistd.h>

#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "tests/support/SamplePlayers.h"
#include "island/IslanderDataScript.h"

// Heap bytes in use, to report what the loaded state takes.
namespace {
int64_t HeapInUse() { return static_cast<int64_t>(mallinfo2().uordblks); }
}  // namespace

namespace {

std::string DataDir() {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("bloomwear-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir;
}

// Puts the player into the holder and the store, as a load would.
void Become(const Ref<PlayerVo>& vo, bool flush) {
  bw::Resets::ResetAll();
  bw::Paths::SetDataDir(DataDir());
  SaveFile::FlushToDisk() = flush;
  PersonData::playerVo->Set("playerVo", vo);
  PlayerDataUtil::F();
}

Ref<PlayerVo> Player(int which) {
  if (which == 0) {
    auto vo = std::make_shared<PlayerVo>();
    vo->guid = 1001;
    vo->level->level = 1;
    vo->ItemDic->Add(1, 2000);
    vo->ItemDic->Add(2, 10);
    vo->ItemDic->Add(3, 20);
    return vo;
  }
  return LateGamePlayer(DataDir());
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "new player" : "late game"); }

void BM_SaveJSON(benchmark::State& state) {
  Become(Player(static_cast<int>(state.range(0))), false);
  for (auto _ : state) PlayerDataUtil::SaveJSON();
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(PlayerData::path()));
  Label(state);
}
BENCHMARK(BM_SaveJSON)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: the same bytes written as plainly as a file can be
// replaced (create a temporary file, write, optionally flush, rename, flush
// the directory): the disk alone.
void PlainReplace(const std::string& path, const std::vector<uint8_t>& bytes, bool flush) {
  const std::string tmp = path + ".plain";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  if (flush) ::fsync(fd);
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) std::abort();
  if (flush) {
    int dir = ::open(DataDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
  }
}

void BM_PlainWriteRename(benchmark::State& state) {
  Become(Player(static_cast<int>(state.range(0))), false);
  PlayerHolder holder;
  holder.Add("playerVo", PersonData::Entry());
  std::vector<uint8_t> bytes = PlayerData::Object2Bytes(holder);
  const std::string path = DataDir() + "/Plain";
  for (auto _ : state) PlainReplace(path, bytes, false);
  Label(state);
}
BENCHMARK(BM_PlainWriteRename)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The save against the disk alone in one number: a save (encode, digest,
// write, keep the previous file as the backup, rename) over a plain
// write+rename of the same bytes, timed in turns so that both meet the same
// machine. With range(1) set, both flush (write+fsync+rename).
void BM_SaveOverPlain(benchmark::State& state) {
  const bool flush = state.range(1) != 0;
  Become(Player(static_cast<int>(state.range(0))), flush);
  PlayerDataUtil::SaveJSON();  // a save on the disk, which the next ones keep as the backup
  PlayerHolder holder;
  holder.Add("playerVo", PersonData::Entry());
  const std::vector<uint8_t> bytes = PlayerData::Object2Bytes(holder);
  const std::string path = DataDir() + "/Plain";
  using Clock = std::chrono::steady_clock;
  Clock::duration save{}, plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    PlayerDataUtil::SaveJSON();
    const auto t1 = Clock::now();
    PlainReplace(path, bytes, flush);
    save += t1 - t0;
    plain += Clock::now() - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = std::chrono::duration<double, std::micro>(save).count() / n;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters["ratio"] = static_cast<double>(save.count()) / static_cast<double>(plain.count());
  state.SetLabel(std::string(state.range(0) == 0 ? "new player" : "late game") + (flush ? ", flushed" : ""));
}
BENCHMARK(BM_SaveOverPlain)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
  PlayerHolder holder;
  holder.Add("playerVo", Player(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Object2Bytes(holder));
  Label(state);
}
BENCHMARK(BM_Encode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole start-up load as the game does it (flushing as shipped): read,
// check the digest, decode, fill the store.
void BM_LoadPerson(benchmark::State& state) {
  Become(Player(static_cast<int>(state.range(0))), true);
  PlayerDataUtil::SaveJSON();
  PlayerDataUtil::SaveJSON();  // a backup beside it, as after any two saves
  for (auto _ : state) {
    state.PauseTiming();
    bw::Resets::ResetAll();
    state.ResumeTiming();
    PlayerData::LoadPerson();
    PlayerDataUtil::F();
  }
  Label(state);
}
BENCHMARK(BM_LoadPerson)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Read and decode only, with the heap the loaded state takes.
void BM_ReadDecode(benchmark::State& state) {
  Become(Player(static_cast<int>(state.range(0))), false);
  PlayerDataUtil::SaveJSON();
  bw::Resets::ResetAll();
  std::vector<uint8_t> bytes;
  std::string err;
  int64_t held = 0;
  for (auto _ : state) {
    SaveFile::ReadAll(PlayerData::path(), bytes, err);
    int64_t before = HeapInUse();
    auto holder = PlayerData::Bytes2Object(bytes);
    held = HeapInUse() - before;
    benchmark::DoNotOptimize(holder);
  }
  state.counters["state_heap_bytes"] = static_cast<double>(held);
  Label(state);
}
BENCHMARK(BM_ReadDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
