// One frame of a full-screen UI of about 650 objects: the update with
// layout and hit testing (goal: under 0.15 ms), the software render at half
// scale with warm caches (goal: under 1.5 ms), and a screen's first frame:
// the window opened and drawn by a fresh renderer with nothing cached but
// the font files (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiTemplate.h"

namespace {
// A full-screen window: a grid of 160 cells (button, icon, label, count)
// in a scroll view, and a header bar: about 650 objects. Half the icons
// are pictures of the demo atlas, half stand-ins for missing ones.
std::string FullScreenTemplate() {
  std::string cells;
  for (int i = 0; i < 160; ++i) {
    if (i) cells += ",";
    cells += R"({"name": "Cell)" + std::to_string(i) + R"(", "components": [{"type": "Image", "color": "#fff0f6"}, {"type": "Button"}],
      "children": [
        {"name": "icon", "rect": {"size": [120, 120], "pos": [0, 20]}, "components": [{"type": "Image", "sprite": ")" +
             (i % 2 ? "Texture/DemoUI/DemoUI#flower_icon" : "Texture/Bench/icon_" + std::to_string(i % 12)) + R"("}]},
        {"name": "name", "rect": {"size": [200, 40], "pos": [0, -70]}, "components": [{"type": "Text", "text": "花朵 )" + std::to_string(i) +
             R"(", "fontSize": 28, "alignment": "MiddleCenter", "color": "#402030"}]},
        {"name": "num", "rect": {"size": [80, 40], "pos": [70, 70]}, "components": [{"type": "Text", "text": "x)" + std::to_string(i % 9) +
             R"(", "fontSize": 24, "alignment": "MiddleRight", "color": "#d0457a"}]}]})";
  }
  return R"({"name": "WinBench", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#fbe9f0"}],
    "children": [
      {"name": "Top", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 160]},
       "components": [{"type": "Image", "color": "#e96a9a"}],
       "children": [{"name": "Title", "rect": {"stretch": true}, "components": [{"type": "Text", "text": "<color=#ffffff>花园</color> 商店",
                     "fontSize": 60, "alignment": "MiddleCenter"}]}]},
      {"name": "Scroll View", "rect": {"stretch": true, "sizeDelta": [0, -200], "pos": [0, -80]},
       "components": [{"type": "RectMask2D"}, {"type": "ScrollRect", "content": {"ref": "Scroll View/Content"}}],
       "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                     "components": [{"type": "GridLayoutGroup", "cellSize": [240, 240], "spacing": [20, 20], "paddingLeft": 20, "paddingTop": 20},
                                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                     "children": [)" + cells + R"(]}]}]})";
}

std::shared_ptr<const bw::UiTemplate> BenchTemplate() {
  static auto tpl = bw::UiTemplate::Parse("WinBench", FullScreenTemplate());
  return tpl;
}

struct Scene {
  bw::World world{std::make_unique<bw::FakeClock>()};
  bw::UiRoots roots = bw::UiCanvas::Create(world);
  Scene() {
    bw::Log::SetMinLevel(bw::LogLevel::Error);
    auto prev = bw::Log::SetSink([](bw::LogLevel, const std::string&) {});
    BenchTemplate()->Instantiate(world, roots.windows);
    bw::Log::SetSink(prev);
    Frame();
  }
  void Frame() {
    static_cast<bw::FakeClock&>(world.clock()).AdvanceMicros(16667);
    world.Frame();
  }
};

void BM_UiUpdateAndHitTest(benchmark::State& state) {
  Scene s;
  float x = 100;
  for (auto _ : state) {
    s.Frame();
    x = x > 1000 ? 100 : x + 37;
    benchmark::DoNotOptimize(s.roots.events->RaycastTop({x, 900}));
  }
}
BENCHMARK(BM_UiUpdateAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiRenderHalfScale(benchmark::State& state) {
  Scene s;
  bw::SoftwareRenderer r(0.5f);
  r.Render(s.world);  // fills the caches
  for (auto _ : state) r.Render(s.world);
  state.counters["sprites"] = double(r.cachedSprites());
  state.counters["texts"] = double(r.cachedTexts());
}
BENCHMARK(BM_UiRenderHalfScale)->Unit(benchmark::kMillisecond);
}  // namespace

void BM_UiFirstFrame(benchmark::State& state) {
  {
    // The font files are opened once per process, as in the game.
    Scene warm;
    bw::SoftwareRenderer r(0.5f);
    r.Render(warm.world);
  }
  Scene s;
  for (auto _ : state) {
    state.PauseTiming();
    bw::GameObject* old = s.roots.windows->Child(0);
    if (old) s.world.DestroyImmediate(old);
    state.ResumeTiming();
    BenchTemplate()->Instantiate(s.world, s.roots.windows);
    bw::SoftwareRenderer r(0.5f);
    s.Frame();
    r.Render(s.world);
    benchmark::DoNotOptimize(r.PixelAt(10, 10));
  }
}
BENCHMARK(BM_UiFirstFrame)->Unit(benchmark::kMillisecond);
