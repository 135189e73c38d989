// Start-up of the game as a player meets it: from exec of the executable to
// the end of a run whose one frame is drawn with text, with a late-game save
// (goal: under 15 ms). Both runs use --first-frame, which quits as soon as
// the first frame is drawn: windowed under SDL's dummy video driver (the
// frame presented), and headless with the frame written as a screenshot.
// Each run starts a fresh process; the figure includes its exit (tear-down,
// and the quit-time save with what start-up held for it), so it bounds the
// time to the frame.
// Beside them, a process that only starts and exits (the dynamic loader and
// the C runtime alone), as the floor.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/save/SaveFixture.h"
#include "engine/core/Paths.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A player well into the game: named, verified, agreement and comic done,
// past the tutorial, level 30, rich, owning every piece of clothing.
const char* kLateGame = R"(name 小花
identity verified adult
protocol yes
guide OpenAnim
step 1016
level 30 exp 100
coins 250000
diamonds 4200
dye 800
fans 12000
own-clothes all
started 20000
)";

fs::path DataDir() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("bloomwear-bench-startup-" + std::to_string(::getpid()));
    fs::create_directories(d);
    bw::Paths::SetDataDir(d.string());
    std::string error;
    if (!SaveFixture::Write(kLateGame, &error)) std::fprintf(stderr, "save fixture: %s\n", error.c_str());
    return d;
  }();
  return dir;
}

int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (Run(args) != 0) {  // warm: the files are in the page cache, as on a player's second start
    state.SkipWithError("the game did not run");
    return;
  }
  for (auto _ : state)
    if (Run(args) != 0) state.SkipWithError("the game failed");
}

void BM_StartupWindowed(benchmark::State& state) {
  Measure(state, {BLOOMWEAR_EXE, "--first-frame", "--data-dir", DataDir().string()});
}
BENCHMARK(BM_StartupWindowed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupHeadless(benchmark::State& state) {
  Measure(state, {BLOOMWEAR_EXE, "--headless", "--first-frame", "--shots", DataDir().string(), "--data-dir",
                  DataDir().string()});
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessFloor(benchmark::State& state) { Measure(state, {"/bin/true"}); }
BENCHMARK(BM_ProcessFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
