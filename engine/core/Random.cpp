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

}  // namespace bw
