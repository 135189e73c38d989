#pragma once
// The game started as the executable starts it, from a player that a save
// fixture describes (README, "Save fixtures"): the fixture is written into a
// temporary data directory, every store reset, then the composition root and
// the entry component load it on a world with a fake clock. For the
// benchmarks that time what the game does with a described player.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "tools/save/SaveFixture.h"

inline std::unique_ptr<bw::World> StartGameFromFixture(const std::string& name, const std::string& fixture,
                                                       bw::FakeClock*& clock) {
  bw::Log::SetMinLevel(bw::LogLevel::Error);
  auto dir = std::filesystem::temp_directory_path() / ("bloomwear-bench-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  bw::Paths::SetDataDir(dir.string());
  std::string error;
  {
    bw::World scratch(std::make_unique<bw::FakeClock>());
    if (!SaveFixture::Write(fixture, &error)) {
      std::fprintf(stderr, "fixture: %s\n", error.c_str());
      std::exit(1);
    }
  }
  // The game starts afresh and loads what the fixture wrote.
  bw::Resets::ResetAll();
  bw::Paths::SetDataDir(dir.string());
  bw::Log::SetMinLevel(bw::LogLevel::Error);
  InstallGame();
  auto c = std::make_unique<bw::FakeClock>();
  clock = c.get();
  auto world = std::make_unique<bw::World>(std::move(c));
  bw::UiCanvas::Create(*world);
  bw::GameObject* entry = world->CreateObject("GameEnter");
  world->DontDestroyOnLoad(entry);
  entry->AddComponent<GameEnter>();
  return world;
}
