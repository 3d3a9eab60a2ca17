#pragma once
// What one drawing site (a sprite renderer) got from the blit cache last time. Handing it back
// lets the cache skip its lookup, and lets a moving sprite keep a copy whose pose is within a
// degree or a pixel of the one asked for instead of making a new one every frame, and a site
// that keeps reissuing its copy skip reading the cache's entry most frames.

#include <cstdint>

namespace platform::render {

struct BlitHint {
  int slot = -1;
  uint64_t serial = 0;             // the copy's; a slot reused for another copy has another
  int angle = 0, width = 0, height = 0;  // the pose the site asked for last
  // The site's own copy, made while the cache was full and drawn over at its next such miss.
  int own = -1;
  uint64_t ownSerial = 0;
  // When the cache last checked it for Keep (its frame + 1, 0 = never) and how many copies it
  // had dropped by then: while none was dropped since, a recent check still holds.
  uint64_t keptAt = 0, keptDrops = 0;
  // Frames in a row the site was served its last copy because the frame's copying was spent.
  int deferred = 0;
};

}  // namespace platform::render
