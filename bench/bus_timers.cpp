// Message bus dispatch with many listeners, and advancing 1,000 named
// timers in a frame where none is due.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"

namespace {
// Serves as the listener and the timer target in these benchmarks; its handlers do almost nothing,
// so the time measured is mostly dispatch.
struct Sink : bw::Component {
  int64_t sum = 0;
  void On(const Message& m) { sum += m.BodyOr<int>(0); }
  void Tick() { ++sum; }
};

void BM_SendPerHandler(benchmark::State& state) {
  // The bus and the timers are reached through global instances that outlive this function, so
  // they are reset before the run and again at its end, while the world and its sinks still exist.
  bw::Resets::ResetAll();
  bw::World world(std::make_unique<bw::FakeClock>());
  const int n = static_cast<int>(state.range(0));
  std::vector<Sink*> sinks;
  for (int i = 0; i < n; ++i) {
    auto* s = world.CreateObject("s")->AddComponent<Sink>();
    MessageCenter::Instance().RigisterListener(MessageName::UPDATE_LEVEL_MONEY, {s, &Sink::On});
    sinks.push_back(s);
  }
  for (auto _ : state) MessageCenter::Instance().SendMessage(MessageName::UPDATE_LEVEL_MONEY, 1);
  // With 256 listeners, 1,000 sends count as 256,000 items.
  state.SetItemsProcessed(state.iterations() * n);  // items/s = handlers called per second
  bw::Resets::ResetAll();
}
BENCHMARK(BM_SendPerHandler)->Arg(1)->Arg(16)->Arg(256);

void BM_TimersNoneDue(benchmark::State& state) {
  bw::Resets::ResetAll();
  auto clock = std::make_unique<bw::FakeClock>();
  // Taken before the move: the world then owns the clock, and this pointer is good for as long as
  // the world lives.
  bw::FakeClock* fake = clock.get();
  bw::World world(std::move(clock));
  auto* s = world.CreateObject("s")->AddComponent<Sink>();
  auto& timers = PureSingleton<TimerManager>::instance();
  for (int i = 0; i < 1000; ++i) timers.doLoop("timer" + std::to_string(i), 3600000, {s, &Sink::Tick});
  for (auto _ : state) {
    // Steps of 16 microseconds keep the timers from falling due: a million passes add only 16
    // seconds of fake time.
    fake->AdvanceMicros(16);
    fake->Tick();
    timers.AdvanceTime();
  }
  benchmark::DoNotOptimize(s->sum);
  bw::Resets::ResetAll();
}
BENCHMARK(BM_TimersNoneDue);

// A frame in which n one-shot timers fall due together (goal: linear in n;
// the timers are made outside the timed part).
void BM_TimersAllDue(benchmark::State& state) {
  bw::Resets::ResetAll();
  auto clock = std::make_unique<bw::FakeClock>();
  bw::FakeClock* fake = clock.get();
  bw::World world(std::move(clock));
  auto* s = world.CreateObject("s")->AddComponent<Sink>();
  auto& timers = PureSingleton<TimerManager>::instance();
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("once" + std::to_string(i));
  for (auto _ : state) {
    state.PauseTiming();
    // One-shot timers are used up by firing, so each pass adds them again under the same names.
    // Adding them and moving the clock stay untimed, which leaves AdvanceTime alone in the
    // measurement.
    for (const auto& name : names) timers.doOnce(name, 10, {s, &Sink::Tick});
    fake->AdvanceMicros(20000);
    fake->Tick();
    state.ResumeTiming();
    timers.AdvanceTime();
  }
  benchmark::DoNotOptimize(s->sum);
  // Counts timers, not passes, so linear cost shows as about the same items per second for 200 and
  // for 2,000.
  state.SetItemsProcessed(state.iterations() * n);
  bw::Resets::ResetAll();
}
BENCHMARK(BM_TimersAllDue)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
}  // namespace
