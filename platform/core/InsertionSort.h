// Stable in-place sort for short lists that are nearly sorted already (per-frame draw orders):
// unlike std::stable_sort it takes no scratch buffer, so a frame allocates nothing.
#pragma once

#include <iterator>
#include <utility>

namespace platform {

template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
    *j = std::move(value);
  }
}

}  // namespace platform
