// The pictorial book of a player who owns every shipped piece, keeps four
// outfits and has grown a few flowers: opening it (the template made, the
// four lists taken, the suit tab's first page of cells filled and laid
// out) with its frame drawn at half scale, warm and with nothing cached (the
// template read and the pictures decoded again, a fresh renderer), a tab
// switch and a page turn with their frames, beside the home hub's still
// frame under it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/ui/UIMgr.h"
#include "bench/GameFromFixture.h"
#include "data/player/SaveFile.h"
#include "dressing/WinPictorialBook.h"
#include "engine/core/World.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/res/Sprite.h"
#include "engine/ui/UiTemplate.h"

namespace {

using Core::Managers::UIMgr;

const char* kFixture =
    "name 晚风里的花\nidentity verified adult\nprotocol yes\nguide OpenAnim\nguide 1060\n"
    "step 10000\nlevel 30\ncoins 900000\ndiamonds 5000\nown-clothes all\n"
    "outfit 1 10101 10102\noutfit 2 10103\noutfit 3 10201 10202\noutfit 4 80101\n"
    "flower 101 3\nflower 102 1\nflower 201 2\n";

struct Game {
  std::unique_ptr<bw::World> world;
  bw::FakeClock* clock = nullptr;

  Game() {
    world = StartGameFromFixture("book", kFixture, clock);
    SaveFile::FlushToDisk() = false;
    for (int i = 0; i < 120; ++i) Frame();
    if (!UIMgr::g_Ins().IsExistWin("WinMainBg")) UIMgr::g_Ins().ShowWin("WinMainBg");
    UIMgr::g_Ins().CloseAllAlert();
    for (int i = 0; i < 10; ++i) Frame();
  }
  void Frame() {
    clock->AdvanceMicros(16667);
    world->Frame();
  }
  void Draw(bw::SoftwareRenderer& r) {
    r.Render(*world);
    benchmark::DoNotOptimize(r.PixelAt(10, 10));
  }
  WinPictorialBook* Open() {
    UIMgr::g_Ins().ShowAlert(WinPictorialBook::kName);
    bw::GameObject* go = UIMgr::g_Ins().GetAlertComponentByName(WinPictorialBook::kName);
    auto* book = go ? go->GetComponent<WinPictorialBook>() : nullptr;
    if (!book) {
      std::fprintf(stderr, "the book did not open\n");
      std::exit(1);
    }
    return book;
  }
  void Close() {
    UIMgr::g_Ins().CloseAlert(WinPictorialBook::kName);
    Frame();
  }
};

Game& G() {
  static Game g;
  return g;
}

// The hub's frame with nothing over it, drawn: what every frame costs anyway.
void BM_HomeStillFrame(benchmark::State& state) {
  Game& g = G();
  bw::SoftwareRenderer r(0.5f);
  for (auto _ : state) {
    g.Frame();
    g.Draw(r);
  }
}
BENCHMARK(BM_HomeStillFrame)->Unit(benchmark::kMicrosecond);

// The book button's work: the book opened on its suits and its first frame
// drawn; with cold caches when the argument is 1.
void BM_BookOpen(benchmark::State& state) {
  Game& g = G();
  const bool cold = state.range(0) == 1;
  bw::SoftwareRenderer warm(0.5f);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      bw::UiTemplate::ClearCache();
      bw::Sprites::ClearCache();
      state.ResumeTiming();
    }
    g.Open();
    g.Frame();
    if (cold) {
      bw::SoftwareRenderer fresh(0.5f);
      g.Draw(fresh);
    } else {
      g.Draw(warm);
    }
    state.PauseTiming();
    g.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BookOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The book's frame drawn while it stays open on its suits.
void BM_BookStillFrame(benchmark::State& state) {
  Game& g = G();
  g.Open();
  bw::SoftwareRenderer r(0.5f);
  g.Frame();
  g.Draw(r);
  for (auto _ : state) {
    g.Frame();
    g.Draw(r);
  }
  g.Close();
}
BENCHMARK(BM_BookStillFrame)->Unit(benchmark::kMicrosecond);

// A tab switch, flowers and back to suits, each with its frame (per switch).
void BM_BookTabSwitch(benchmark::State& state) {
  Game& g = G();
  WinPictorialBook* book = g.Open();
  g.Frame();
  for (auto _ : state) {
    book->ShowFlower(true);
    g.Frame();
    book->ShowClothe(true);
    g.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 2);
  g.Close();
}
BENCHMARK(BM_BookTabSwitch)->Unit(benchmark::kMicrosecond);

// A page turn through the suits, to the last page and back, with its frame.
void BM_BookPageTurn(benchmark::State& state) {
  Game& g = G();
  WinPictorialBook* book = g.Open();
  g.Frame();
  bool right = true;
  for (auto _ : state) {
    if (right && book->suitPager.page() == book->suitPager.pageCount()) right = false;
    if (!right && book->suitPager.page() == 1) right = true;
    right ? book->ClotheRight() : book->ClotheLeft();
    g.Frame();
  }
  g.Close();
}
BENCHMARK(BM_BookPageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
