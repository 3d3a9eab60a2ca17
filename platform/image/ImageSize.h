#pragma once
// A picture's size as its file's header gives it.

#include <cstdint>

namespace platform::image {

struct ImageSize {
  int64_t width = 0, height = 0;
  int64_t pixels() const { return width * height; }
};

}  // namespace platform::image
