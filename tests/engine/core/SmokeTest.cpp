/*
 * Runs one frame of the test world and expects a count of one.
 */
#include "support/TestWorld.h"

using Smoke = TestWorld;
TEST_F(Smoke, RunsFrames) {
  Frame();
  EXPECT_EQ(world().FrameCount(), 1u);
}
