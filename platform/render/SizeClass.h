#pragma once
// Storage sizes rounded up to classes a quarter of a power of two apart, so that storage kept for
// one picture fits the next of a similar size, or the same one grown a little. `smallestTop`: the
// power of two below which every size takes the class step smallestTop / 4.

#include <cstddef>

namespace platform::render {

constexpr size_t SizeClass(size_t n, size_t smallestTop) {
  size_t top = smallestTop;
  while (top * 2 <= n) top *= 2;
  const size_t step = top / 4;
  return (n + step - 1) / step * step;
}

}  // namespace platform::render
