// The home wardrobe of a player who owns every shipped piece: opening it on
// the hair tab (61 pieces: the list is built, sorted and highlighted, the
// cells in sight are made and filled, the frame laid out; goal under 5 ms)
// and one frame of it scrolling (the list moved by a little over a cell,
// the cells that came into sight refilled; goal under 1 ms), each beside
// the same hub's frame with the panel standing still.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/ui/UIMgr.h"
#include "bench/GameFromFixture.h"
#include "data/player/SaveFile.h"
#include "dressing/EquipScript.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "home/WinMainBg.h"

namespace {

using Core::Managers::UIMgr;

struct Game {
  std::unique_ptr<bw::World> world;
  bw::FakeClock* clock = nullptr;
  WinMainBg* hub = nullptr;
  bw::ScrollRect* scroll = nullptr;

  Game() {
    world = StartGameFromFixture("wardrobe",
                                 "name 晚风里的花\nidentity verified adult\nprotocol yes\nguide OpenAnim\nguide 1080\n"
                                 "step 10000\nlevel 30\ncoins 900000\ndiamonds 5000\nown-clothes all\n",
                                 clock);
    SaveFile::FlushToDisk() = false;
    // The loading window goes on to the main scene with its hub after a
    // second, as for any returning player.
    for (int i = 0; i < 120; ++i) Frame();
    if (!UIMgr::g_Ins().IsExistWin("WinMainBg")) UIMgr::g_Ins().ShowWin("WinMainBg");
    UIMgr::g_Ins().CloseAllAlert();
    Frame();
    bw::GameObject* go = UIMgr::g_Ins().GetWinComponentByName("WinMainBg");
    hub = go ? go->GetComponent<WinMainBg>() : nullptr;
    if (!hub || !hub->equipScript || hub->PartTabs().empty()) {
      std::fprintf(stderr, "no wardrobe in the home hub\n");
      std::exit(1);
    }
    scroll = hub->gameObject()->Find("WinMain/DressUpObj/Image/Scroll View")->GetComponent<bw::ScrollRect>();
    // The panel out on the hair tab, settled.
    hub->PartTabs()[0]->SetIsOn(true);
    for (int i = 0; i < 60; ++i) Frame();
  }
  void Frame() {
    clock->AdvanceMicros(16667);
    world->Frame();
  }
};

Game& G() {
  static Game g;
  return g;
}

// The hub's frame with the wardrobe out and still: what every frame costs.
void BM_WardrobeStillFrame(benchmark::State& state) {
  Game& g = G();
  for (auto _ : state) g.Frame();
}
BENCHMARK(BM_WardrobeStillFrame)->Unit(benchmark::kMicrosecond);

// The tab choice's work and the frame that shows it.
void BM_WardrobeOpenHairTab(benchmark::State& state) {
  Game& g = G();
  for (auto _ : state) {
    g.hub->equipScript->showEquip(0);
    g.Frame();
  }
  state.counters["pieces"] = static_cast<double>(g.hub->equipScript->allCount);
  state.counters["cells"] = static_cast<double>(g.hub->equipScript->recycleList()->CellCount());
}
BENCHMARK(BM_WardrobeOpenHairTab)->Unit(benchmark::kMicrosecond);

// One frame of a scroll, down the list and back up again.
void BM_WardrobeScrolledFrame(benchmark::State& state) {
  Game& g = G();
  g.hub->equipScript->showEquip(0);
  for (int i = 0; i < 30; ++i) g.Frame();
  const float step = 1.0f / 40;  // a little over one cell of the 61
  float at = 1;
  float dir = -1;
  for (auto _ : state) {
    at += dir * step;
    if (at <= 0 || at >= 1) dir = -dir;
    g.scroll->SetNormalizedPosition({0, at});
    g.Frame();
  }
  state.counters["cells"] = static_cast<double>(g.hub->equipScript->recycleList()->CellCount());
}
BENCHMARK(BM_WardrobeScrolledFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
