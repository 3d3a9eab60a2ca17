/*
 * Computes a canvas's scale from the screen size, or returns the fixed factor for constant mode
 * and for sizes that have no logarithm.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace platform::ui {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return scaleFactor_;
  // Blending logarithms lets opposite ratios cancel: a 2160 x 960 screen against 1080 x 1920 gives
  // 1 and -1, so a match of 0.5 yields scale 1.
  const float w = std::log2(screen.x / reference_.x), h = std::log2(screen.y / reference_.y);
  return std::exp2(Lerp(w, h, Clamp01(match_)));
}

}  // namespace platform::ui
