#include "engine/core/Random.h"

#include <random>

namespace bw {
namespace {
class MtRng : public Rng {
 public:
  explicit MtRng(int32_t seed) : gen_(static_cast<uint32_t>(seed)) {}
  int Range(int min, int maxExclusive) override {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(d(gen_));
  }
  double Next01() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  std::mt19937 gen_;
};
}  // namespace

std::unique_ptr<Rng> RandomFacility::Make(int32_t seed) { return std::make_unique<MtRng>(seed); }

std::unique_ptr<Rng> FixedSeedRandomFacility::Make(int32_t) {
  // Spread the generator's index over the seed space (a 32-bit mix), so
  // neighbouring generators do not start on neighbouring seeds.
  uint32_t x = seed_ + 0x9e3779b9u * ++made_;
  x ^= x >> 16;
  x *= 0x85ebca6bu;
  x ^= x >> 13;
  x *= 0xc2b2ae35u;
  x ^= x >> 16;
  return std::make_unique<MtRng>(static_cast<int32_t>(x));
}

}  // namespace bw
