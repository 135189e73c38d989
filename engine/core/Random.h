#pragma once
// The random facility. Game code never makes its own generator: it asks the
// facility for one, so tests can swap in a scripted or fixed-seed source.
#include <cstdint>
#include <memory>

namespace bw {

class Rng {
 public:
  virtual ~Rng() = default;
  // Uniform in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
  // Uniform in [0, 1).
  virtual double Next01() = 0;
};

class RandomFacility {
 public:
  virtual ~RandomFacility() = default;
  // A fresh generator seeded with `seed`; equal seeds give equal sequences.
  virtual std::unique_ptr<Rng> Make(int32_t seed);
};

// A facility for runs that must repeat: whatever seed a caller names (game
// code often seeds from the time of day), the n-th generator asked for is
// the same in every run started with the same `seed`.
class FixedSeedRandomFacility : public RandomFacility {
 public:
  explicit FixedSeedRandomFacility(uint32_t seed) : seed_(seed) {}
  std::unique_ptr<Rng> Make(int32_t seed) override;

 private:
  uint32_t seed_;
  uint32_t made_ = 0;
};

}  // namespace bw
