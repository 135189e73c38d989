/*
 * Builds the engine around one test and removes it again, keeping a plain pointer to the clock
 * that the world owns so that a test can step time by hand.
 */
#include "support/TestWorld.h"

#include <random>

#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"

TestWorld::TestWorld() {
  bw::Resets::ResetAll();
  auto clock = std::make_unique<bw::FakeClock>();
  clock_ = clock.get();
  world_ = std::make_unique<bw::World>(std::move(clock));
  std::random_device rd;
  dataDir_ = std::filesystem::temp_directory_path() /
             ("bloomwear-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dataDir_);
  bw::Paths::SetDataDir(dataDir_.string());
}

void TestWorld::TearDown() { world_.reset(); }

TestWorld::~TestWorld() {
  world_.reset();
  bw::Resets::ResetAll();
  // The error_code overload keeps a failed delete from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::Frame(int64_t ms) {
  clock_->AdvanceMs(ms);
  world_->Frame();
}
