#pragma once
// Seedable random numbers with the engine's ranges: ints in [a, b), floats in [a, b].

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);

  int RangeInt(int minInclusive, int maxExclusive);  // returns min when the range is empty
  float RangeFloat(float minInclusive, float maxInclusive);
  float Value() { return RangeFloat(0, 1); }
  uint64_t NextU64();

  // The current App's generator.
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();

 private:
  uint64_t s_[4];
};

}  // namespace platform
