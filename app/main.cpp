// bloomwear: the game's executable.
//   bloomwear                      windowed, mouse as touch
//   bloomwear --headless --frames N  N frames with no display, then exit 0
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/GameEnter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace {
struct Options {
  bool headless = false;
  long frames = -1;  // -1: until quit
  std::string dataDir;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        bw::Log::Error(name, " needs a value");
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const char* v = value("--frames");
      if (!v) return false;
      char* end = nullptr;
      o.frames = std::strtol(v, &end, 10);
      if (*end || o.frames < 0) {
        bw::Log::Error("--frames takes a whole number, not ", v);
        return false;
      }
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: bloomwear [--headless] [--frames N] [--data-dir DIR]\n");
      std::exit(0);
    } else {
      bw::Log::Error("unknown argument ", a);
      return false;
    }
  }
  return true;
}

// The headless clock steps a fixed 1/60 s a frame from the wall time at
// start, so runs without a screen are fast and repeatable.
class SteppedClock : public bw::FakeClock {
 public:
  SteppedClock() : bw::FakeClock(bw::SystemClock().UnixMs()) {}
};
}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) return 2;

  if (!opt.dataDir.empty()) bw::Paths::SetDataDir(opt.dataDir);

  std::unique_ptr<bw::Clock> clock;
  if (opt.headless) clock = std::make_unique<SteppedClock>();
  bw::World world(std::move(clock));

  bw::GameObject* entry = world.CreateObject("GameEnter");
  world.DontDestroyOnLoad(entry);
  entry->AddComponent<GameEnter>();

  if (opt.headless) {
    auto* stepped = static_cast<SteppedClock*>(&world.clock());
    for (long f = 0; (opt.frames < 0 || f < opt.frames) && !world.QuitRequested(); ++f) {
      stepped->AdvanceMicros(16667);
      world.Frame();
    }
    return 0;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    bw::Log::Error("no display: ", SDL_GetError(), " (try --headless)");
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bloomwear", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  if (!window) {
    bw::Log::Error("cannot open a window: ", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  long f = 0;
  while (!world.QuitRequested() && (opt.frames < 0 || f < opt.frames)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) world.Quit();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SetApplicationPaused(true);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) world.SetApplicationPaused(false);
    }
    world.Frame();
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s) {
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 250, 232, 238));
      SDL_UpdateWindowSurface(window);
    }
    SDL_Delay(16);
    ++f;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
