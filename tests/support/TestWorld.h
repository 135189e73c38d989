#pragma once
// A clean world for one test: fresh engine, fake clock, seeded random, a
// temporary data directory; every process-wide store reset before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

class TestWorld : public ::testing::Test {
 public:
  TestWorld();
  ~TestWorld() override;
  // Tears the world down (running its destroy hooks) while the fixture's
  // own members are still alive.
  void TearDown() override;


  bw::World& world() { return *world_; }
  bw::FakeClock& clock() { return *clock_; }
  // Advances the fake clock by ms, then runs one frame.
  void Frame(int64_t ms = 16);
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  bw::FakeClock* clock_ = nullptr;
  std::unique_ptr<bw::World> world_;
  std::filesystem::path dataDir_;
};
