#pragma once
// The tower records' draws: a whole number in [min, max). The App's generator unless a test sets
// one; a set draw is kept inside the range.

#include <functional>

#include "platform/core/Random.h"

namespace brisora {

struct TowerRandom {
  std::function<int(int, int)> draw;

  int Range(int minInclusive, int maxExclusive) const {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (!draw) return platform::Random::Range(minInclusive, maxExclusive);
    const int v = draw(minInclusive, maxExclusive);
    return v < minInclusive ? minInclusive : (v >= maxExclusive ? maxExclusive - 1 : v);
  }
};

}  // namespace brisora
