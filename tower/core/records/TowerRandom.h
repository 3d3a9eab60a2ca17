#pragma once
// The tower records' draws: a whole number in [min, max). The App's generator unless a test sets one.

#include <functional>

#include "platform/core/Random.h"

namespace brisora {

struct TowerRandom {
  std::function<int(int, int)> draw;

  int Range(int minInclusive, int maxExclusive) const {
    if (maxExclusive <= minInclusive) return minInclusive;
    return draw ? draw(minInclusive, maxExclusive) : platform::Random::Range(minInclusive, maxExclusive);
  }
};

}  // namespace brisora
