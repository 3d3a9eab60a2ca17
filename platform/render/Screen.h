#pragma once
// The current App's screen in reference pixels (1080 x 1920 in portrait), as game code asks
// for it. The whole screen is safe: there are no notches on a desktop.

#include "platform/core/Math.h"

namespace platform::render {

class Screen {
 public:
  static int width();
  static int height();
  static Vector2 size();
  static Rect safeArea();
  static float dpi() { return 160; }
};

}  // namespace platform::render
