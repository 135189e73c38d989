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

}  // namespace bw
