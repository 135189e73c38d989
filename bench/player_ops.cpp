// The cost of a currency update on a late-game player: a spend of coins
// with its message and its save, beside the save alone and the encoding
// alone (what the update adds to them is the balance rule and the bus).
// The disk flush is left out (it is measured by bench_save_load).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/core/Message.h"
#include "app/core/MessageCenter.h"
#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "tools/save/SaveFixture.h"

namespace {

// Whoever listens to the currency bar's message: the HUD's widget.
struct CurrencyBar : bw::Component {
  int64_t updates = 0;
  void OnMoney(const Message&) { ++updates; }
};

struct Game {
  std::unique_ptr<bw::World> world;
  CurrencyBar* bar = nullptr;
  size_t saveBytes = 0;

  Game() {
    auto dir = std::filesystem::temp_directory_path() / ("bloomwear-bench-ops-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    bw::Paths::SetDataDir(dir.string());
    world = std::make_unique<bw::World>(std::make_unique<bw::FakeClock>());
    world->DontDestroyOnLoad(world->CreateObject("MgrObj"));
    SaveFile::FlushToDisk() = false;
    // Late in the game: every piece of clothing owned, level 30, full
    // purses, coins spent past the achievement's end.
    std::string error;
    if (!SaveFixture::Write("name 晚风里的花\nidentity verified adult\nprotocol yes\nguide OpenAnim\nstep 10000\n"
                            "level 30\ncoins 900000000\ndiamonds 50000\ndye 900\nitem 30 40\nitem 100 60\n"
                            "material Wood 80\nmaterial Stone 40\nfans 90000\npopularity 6\nown-clothes all\n",
                            &error)) {
      std::fprintf(stderr, "fixture: %s\n", error.c_str());
      std::exit(1);
    }
    PlayerDataUtil::UpdateUserAchievement("8", 0);
    PlayerDataUtil::UpdateUserAchievement("8", 200000);
    for (const char* id : {"1", "2", "7", "11", "12", "13"}) PlayerDataUtil::UpdateUserAchievement(id, 0);
    PlayerDataUtil::DailyTaskTimer(12);
    PlayerDataUtil::GetAttendances();
    bar = world->CreateObject("WinTop")->AddComponent<CurrencyBar>();
    MessageCenter::Instance().RigisterListener(MessageName::UPDATE_LEVEL_MONEY,
                                               MessageCenter::messageDelHandle(bar, &CurrencyBar::OnMoney));
    saveBytes = PlayerData::Object2Bytes(*PersonData::playerVo).size();
  }
};

Game& G() {
  static Game g;
  return g;
}

void BM_UpdateCoinsSpend(benchmark::State& state) {
  Game& g = G();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerDataUtil::UpdateCoins(1, false));
  state.counters["clothes"] = static_cast<double>(PlayerDataUtil::EquipList()->size());
  state.counters["save_bytes"] = static_cast<double>(g.saveBytes);
}
BENCHMARK(BM_UpdateCoinsSpend)->Unit(benchmark::kMicrosecond);

void BM_UpdateCoinsGain(benchmark::State& state) {
  G();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerDataUtil::UpdateCoins(1, true));
}
BENCHMARK(BM_UpdateCoinsGain)->Unit(benchmark::kMicrosecond);

// A refused spend touches nothing: the balance rule alone.
void BM_UpdateCoinsRefused(benchmark::State& state) {
  G();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerDataUtil::UpdateCoins(INT32_MAX, false));
}
BENCHMARK(BM_UpdateCoinsRefused)->Unit(benchmark::kMicrosecond);

// Baselines: the save the update ends with, and its encoding without the
// file.
void BM_SaveJSON(benchmark::State& state) {
  G();
  for (auto _ : state) PlayerDataUtil::SaveJSON();
}
BENCHMARK(BM_SaveJSON)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
  G();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Object2Bytes(*PersonData::playerVo));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

}  // namespace
