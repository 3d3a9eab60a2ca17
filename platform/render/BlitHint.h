#pragma once
// What one drawing site (a sprite renderer) got from the blit cache last time. Handing it back
// lets the cache skip its lookup, and lets a moving sprite keep a copy whose pose is within a
// degree or a pixel of the one asked for instead of making a new one every frame.

#include <cstdint>

namespace platform::render {

struct BlitHint {
  int slot = -1;
  uint64_t serial = 0;             // the copy's; a slot reused for another copy has another
  int angle = 0, width = 0, height = 0;  // the pose the site asked for last
};

}  // namespace platform::render
