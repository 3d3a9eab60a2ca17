#pragma once
// In-place Fisher-Yates shuffle from the end. `draw(n)` gives a whole number in [0, n); the plain
// form draws from a generator seeded from the clock. Lists of fewer than two elements draw nothing.

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace brisora {

class CustomUtil {
 public:
  template <class T, class Draw>
  static void Shuffle(std::vector<T>& list, Draw&& draw) {
    size_t n = list.size();
    while (n > 1) {
      const size_t k = static_cast<size_t>(draw(static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    platform::Random random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Shuffle(list, [&random](int n) { return random.RangeInt(0, n); });
  }
};

}  // namespace brisora
