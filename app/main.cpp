// bloomwear: the game's executable.
//   bloomwear                      windowed, mouse as touch
//   bloomwear --headless --frames N  N frames with no display, then exit 0
//   bloomwear [--headless] --script FILE [--shots DIR]
//                                  plays a UI script (see README.md), exit
//                                  1 when a step fails
//   bloomwear [--headless] --first-frame [--shots DIR]
//                                  quits once the first frame is drawn
//                                  (headless with --shots: also written as
//                                  first-frame.png)
//   --random-seed N                draws repeat from run to run
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Png.h"
#include "engine/render/ScriptRunner.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UiCanvas.h"

namespace {
struct Options {
  bool headless = false;
  long frames = -1;  // -1: until quit
  bool firstFrame = false;
  std::string dataDir;
  std::string script;
  std::string shots = ".";
  bool shotsGiven = false;
  std::string settings;
  bool fixedRandom = false;
  uint32_t randomSeed = 0;
  std::vector<std::pair<std::string, std::string>> set;  // --set KEY=VALUE, after the file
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
    } else if (a == "--first-frame") {
      o.firstFrame = true;
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--script") {
      const char* v = value("--script");
      if (!v) return false;
      o.script = v;
    } else if (a == "--shots") {
      const char* v = value("--shots");
      if (!v) return false;
      o.shots = v;
      o.shotsGiven = true;
    } else if (a == "--settings") {
      const char* v = value("--settings");
      if (!v) return false;
      o.settings = v;
    } else if (a == "--random-seed") {
      const char* v = value("--random-seed");
      if (!v) return false;
      char* end = nullptr;
      const unsigned long n = std::strtoul(v, &end, 10);
      if (*end || !*v || n > 0xffffffffUL) {
        bw::Log::Error("--random-seed takes a whole number, not ", v);
        return false;
      }
      o.fixedRandom = true;
      o.randomSeed = static_cast<uint32_t>(n);
    } else if (a == "--set") {
      const char* v = value("--set");
      if (!v) return false;
      std::string kv = v;
      size_t eq = kv.find('=');
      if (eq == 0 || eq == std::string::npos) {
        bw::Log::Error("--set takes KEY=VALUE");
        return false;
      }
      o.set.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (a == "--help" || a == "-h") {
      std::printf(
          "usage: bloomwear [--headless] [--frames N | --first-frame] [--data-dir DIR] [--settings FILE]\n"
          "                 [--set KEY=VALUE]... [--script FILE] [--shots DIR] [--random-seed N]\n");
      std::exit(0);
    } else {
      bw::Log::Error("unknown argument ", a);
      return false;
    }
  }
  if (o.firstFrame && (!o.script.empty() || o.frames >= 0)) {
    bw::Log::Error("--first-frame plays no script and takes no --frames");
    return false;
  }
  if (o.firstFrame) o.frames = 1;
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
  bw::Settings::Load(opt.settings.empty() ? bw::Settings::DefaultPath() : opt.settings);
  for (const auto& [key, value] : opt.set) bw::Settings::Set(key, value);

  // Without a screen there is no browser to open: pages are only logged.
  if (opt.headless)
    bw::Platform::SetUrlOpener([](const std::string& url) {
      bw::Log::Info("page (not opened without a screen): ", url);
      return true;
    });

  // Runs without a screen, and scripted runs, use the stepped clock.
  std::unique_ptr<bw::Clock> clock;
  if (opt.headless || !opt.script.empty()) clock = std::make_unique<SteppedClock>();
  bw::World world(std::move(clock));
  // A fixed seed makes every draw repeat from run to run (scripted tests).
  if (opt.fixedRandom) world.SetRandom(std::make_unique<bw::FixedSeedRandomFacility>(opt.randomSeed));

  // The UI canvas with its layer roots and the event system come first, as
  // the entry scene holds them.
  bw::UiCanvas::Create(world);

  InstallGame();
  bw::GameObject* entry = world.CreateObject("GameEnter");
  world.DontDestroyOnLoad(entry);
  // Start-up's saves wait until the first frame has been shown.
  GameEnter::HoldStartupSaves();
  GameEnter* game = entry->AddComponent<GameEnter>();
  if (game->StartupFailed()) return 1;

  if (opt.headless) {
    if (!opt.script.empty()) {
      bw::ScriptRunner runner(world, {opt.shots, 16667});
      runner.afterFrame = [game] { game->FirstFrameShown(); };
      return runner.RunFile(opt.script);
    }
    auto* stepped = static_cast<SteppedClock*>(&world.clock());
    for (long f = 0; (opt.frames < 0 || f < opt.frames) && !world.QuitRequested(); ++f) {
      stepped->AdvanceMicros(16667);
      world.Frame();
      if (opt.firstFrame) {
        // Drawn as a screenshot would be, and kept when one is asked for.
        bw::SoftwareRenderer renderer(0.5f);
        renderer.Render(world);
        if (opt.shotsGiven) {
          std::error_code ec;
          std::filesystem::create_directories(opt.shots, ec);
          if (!renderer.SavePng((std::filesystem::path(opt.shots) / "first-frame.png").string())) return 1;
        }
      }
      game->FirstFrameShown();
    }
    return 0;
  }

  bw::GameWindow window;
  if (!window.Open("Bloomwear", 540, 960)) return 1;
  bw::SoftwareRenderer renderer(0.5f);
  // Screen captures read the frame the player sees.
  bw::ScreenCapture::SetRenderer(&renderer);
  struct Unset {
    ~Unset() { bw::ScreenCapture::SetRenderer(nullptr); }
  } unset;
  auto show = [&] {
    window.PumpEvents(world);
    renderer.Render(world);
    window.Present(renderer);
    game->FirstFrameShown();
  };
  if (!opt.script.empty()) {
    bw::ScriptRunner runner(world, {opt.shots, 16667}, &renderer);
    runner.afterFrame = show;
    int rc = runner.RunFile(opt.script);
    if (rc != 0 || runner.quitRequested()) return rc;
  }
  long f = 0;
  auto* stepped = dynamic_cast<SteppedClock*>(&world.clock());
  while (!world.QuitRequested() && (opt.frames < 0 || f < opt.frames)) {
    Uint32 start = SDL_GetTicks();
    if (stepped) stepped->AdvanceMicros(16667);
    world.Frame();
    show();
    ++f;
    // The last frame asked for waits for no next one.
    if (opt.frames >= 0 && f >= opt.frames) break;
    Uint32 spent = SDL_GetTicks() - start;
    if (spent < 16) SDL_Delay(16 - spent);
  }
  return 0;
}
