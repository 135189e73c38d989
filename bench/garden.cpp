// The garden of a late-game player, in the garden window as the game opens
// it: one frame with all eight plots growing (their countdown timers
// ticking into a listener's countdown text, their flower skeletons and
// effects animating; goal under 1 ms), beside the same frame with every
// plot empty; and the start-up resynchronisation after a week away, of
// every plot on its own (one growth state each, to be collected) and with
// the two hours of a fairy's work settled in bulk (goal under 2 ms), the
// whole of it saved once. The disk flush is left out (bench_save_load measures it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "bench/GameFromFixture.h"
#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "app/core/MessageCenter.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/SeedVo.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerScript.h"

namespace {

using Core::Managers::UIMgr;

// The eight plots of a late-game garden, in every state of growth.
const char* const kSeeds[] = {"601", "602", "501", "502", "503", "401", "402", "701"};
const FlowerType kTypes[] = {FlowerType::SEED,    FlowerType::SPROUTING, FlowerType::SEEDLING, FlowerType::GROWUP,
                             FlowerType::SEED,    FlowerType::SPROUTING, FlowerType::SEEDLING, FlowerType::GROWUP};

// What the plot detail does with every tick: shows the time left.
struct CountdownText : bw::Component {
  bw::Text* text = nullptr;
  int64_t ticks = 0;
  void OnTick(const Message& m) {
    if (const auto* p = m.BodyAs<FlowerScript*>()) text->SetText(Utils::ConversionTime((*p)->time - 1));
    ++ticks;
  }
};

struct Game {
  std::unique_ptr<bw::World> world;
  bw::FakeClock* clock = nullptr;
  bw::GameObject* window = nullptr;
  CountdownText* countdown = nullptr;

  Game() {
    world = StartGameFromFixture("garden",
                                 "name 晚风里的花\nidentity verified adult\nprotocol yes\nguide OpenAnim\nstep 10000\n"
                                 "level 30\ncoins 900000\ndiamonds 5000\nown-clothes all\n",
                                 clock);
    // Past the start-up gate: its loading window would go on to a scene
    // change a second later and close the garden being timed.
    UIMgr::g_Ins().CloseAllAlert();
    UIMgr::g_Ins().CloseAllWin();
    SaveFile::FlushToDisk() = false;
    bw::GameObject* label = world->CreateObject("CountdownText");
    countdown = label->AddComponent<CountdownText>();
    countdown->text = label->AddComponent<bw::Text>();
    MessageCenter::Instance().RigisterListener(MessageName::FLOWER_TIME_UPDATE,
                                               MessageCenter::messageDelHandle(countdown, &CountdownText::OnTick));
  }

  void Frame() {
    clock->AdvanceMicros(16667);
    world->Frame();
  }
  // The plots as the player left them `ago` seconds before now.
  void Plant(int64_t ago, StageTyope stage) {
    PlayerDataUtil::flowerlist()->clear();
    for (int i = 0; i < 8; ++i) {
      auto rec = std::make_shared<FlowerVo>();
      rec->id = std::to_string(i + 1);
      rec->seedId = kSeeds[i];
      rec->time = clock->UnixMs() - ago * 1000;
      rec->flowerType = kTypes[i];
      rec->stageType = stage;
      PlayerDataUtil::flowerlist()->push_back(rec);
    }
  }
  void Open() {
    UIMgr::g_Ins().ShowWin("WinGrowFlower");
    window = UIMgr::g_Ins().GetWinComponentByName("WinGrowFlower");
    Frame();
  }
  void Close() {
    UIMgr::g_Ins().CloseWin("WinGrowFlower");
    Frame();
  }
  FlowerScript* Plot(int i) const {
    return window->Find("PlantLayer")->Child(static_cast<size_t>(i))->GetComponent<FlowerScript>();
  }
};

Game& G() {
  static Game g;
  return g;
}

void Frames(benchmark::State& state, bool growing) {
  Game& g = G();
  // Long periods, so that no countdown runs out while the frames are timed.
  for (const char* id : kSeeds) Utils::SeedData(id)->growTime = 1000000;
  if (growing)
    g.Plant(0, StageTyope::TIMEING);
  else
    PlayerDataUtil::flowerlist()->clear();
  g.Open();
  for (int i = 0; i < 60; ++i) g.Frame();
  const int64_t ticks = g.countdown->ticks;
  for (auto _ : state) g.Frame();
  state.counters["countdown_ticks_per_s"] =
      benchmark::Counter(static_cast<double>(g.countdown->ticks - ticks) * 60.0 / static_cast<double>(state.iterations()));
  int counting = 0;
  for (int i = 0; i < 8; ++i) counting += g.Plot(i)->stageType == StageTyope::TIMEING;
  state.counters["plots_growing"] = counting;
  g.Close();
}

void BM_GardenFrameAllGrowing(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_GardenFrameAllGrowing)->Unit(benchmark::kMicrosecond);

void BM_GardenFrameAllEmpty(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_GardenFrameAllEmpty)->Unit(benchmark::kMicrosecond);

// Opening the garden after a week away: every plot is set up from its
// record and catches up with the time, as the window does when it starts.
void Resync(benchmark::State& state, bool fairy) {
  Game& g = G();
  for (const char* id : kSeeds) Utils::SeedData(id)->growTime = 210;
  g.Plant(0, StageTyope::TIMEING);
  g.Open();
  const auto keys = Utils::LandKeys();
  ElfHangUpMgr* f = ElfHangUpMgr::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    g.Plant(7 * 86400, StageTyope::TIMEING);
    // A fairy hired for two hours as the player left, its work not yet
    // settled.
    f->isStart = false;
    f->StartTime = 0;
    f->SettlementTime = fairy ? g.clock->UnixMs() - 7 * 86400 * 1000LL + 2 * 3600 * 1000LL : 0;
    for (int i = 0; i < 8; ++i) {
      FlowerScript* p = g.Plot(i);
      p->flowerType = FlowerType::EMPTY;
      p->stageType = StageTyope::NONE;
    }
    state.ResumeTiming();
    {
      PlayerDataUtil::SaveBatch batch;
      for (int i = 0; i < 8; ++i) g.Plot(i)->Info(keys[static_cast<size_t>(i)]);
      f->SettlementFlower();
    }
  }
  int harvest = 0;
  for (int i = 0; i < 8; ++i) harvest += g.Plot(i)->stageType == (fairy ? StageTyope::HARVEST : StageTyope::REAPCOINS);
  state.counters["plots_settled"] = harvest;
  g.Close();
}

void BM_GardenResyncAfterAWeek(benchmark::State& state) { Resync(state, false); }
BENCHMARK(BM_GardenResyncAfterAWeek)->Unit(benchmark::kMicrosecond);

void BM_GardenResyncAfterAWeekWithTheFairy(benchmark::State& state) { Resync(state, true); }
BENCHMARK(BM_GardenResyncAfterAWeekWithTheFairy)->Unit(benchmark::kMicrosecond);

}  // namespace
