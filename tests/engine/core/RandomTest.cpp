#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first draws of the next `count` generators, each asked for with a
// seed that changes as a time-of-day seed would.
std::vector<int> Draws(bw::RandomFacility& f, int count, int32_t firstSeed) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(f.Make(firstSeed + i * 17)->Range(0, 1000000));
  return out;
}

TEST(FixedSeedRandomFacility, RepeatsWhateverSeedsTheCallersName) {
  bw::FixedSeedRandomFacility a(1), b(1), other(2);
  const auto first = Draws(a, 8, 123456);
  EXPECT_EQ(first, Draws(b, 8, 987654));
  EXPECT_NE(first, Draws(other, 8, 123456));
  // Successive generators differ from one another.
  for (size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]) << i;
}

TEST(RandomFacility, EqualSeedsGiveEqualSequences) {
  bw::RandomFacility f;
  auto x = f.Make(42), y = f.Make(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(x->Range(0, 1 << 30), y->Range(0, 1 << 30));
}

}  // namespace
