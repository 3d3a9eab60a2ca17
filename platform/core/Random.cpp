/*
 * Produces a repeatable sequence from a seed: Seed fills the four state words, NextU64 advances
 * them, and the range functions map its output to ints and floats. The static functions draw from
 * the current App's generator, so each call moves that App's sequence on.
 */
#include "platform/core/Random.h"

#include "platform/core/App.h"

namespace platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances the local seed on each call, so the words differ and even seed 0 avoids the
  // all-zero state, which the generator could never leave.
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {  // xoshiro256**
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::RangeInt(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened first because hi - lo can overflow an int: -2000000000 to 2000000000 spans 4000000000.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Rejection keeps the draw unbiased.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = NextU64();
  while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::RangeFloat(float lo, float hi) {
  // The top 24 bits divided by their largest value give 0 to 1 with both ends reachable, so hi
  // itself can come up.
  const double u = static_cast<double>(NextU64() >> 40) / static_cast<double>((1ull << 24) - 1);
  return static_cast<float>(lo + (hi - lo) * u);
}

int Random::Range(int lo, int hi) { return App::Current().random().RangeInt(lo, hi); }
float Random::Range(float lo, float hi) { return App::Current().random().RangeFloat(lo, hi); }
float Random::value() { return App::Current().random().Value(); }

}  // namespace platform
