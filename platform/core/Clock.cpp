/*
 * Advances game time by rounding running sums to microseconds, then hands out the fixed steps that
 * fit within the scaled time.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Clock::BeginFrame(double dtSeconds) {
  const double dt = std::clamp(dtSeconds, 0.0, kMaxDeltaSeconds);
  unscaledExact_ += dt;
  scaledExact_ += dt * timeScale_;
  const int64_t unscaled = std::llround(unscaledExact_ * 1e6);
  const int64_t scaled = std::llround(scaledExact_ * 1e6);
  // Differences of rounded totals add up without drift: at 1/60 s they run 16667, 16666, 16667.
  unscaledDeltaUs_ = unscaled - unscaledUs_;
  deltaUs_ = scaled - timeUs_;
  unscaledUs_ = unscaled;
  timeUs_ = scaled;
  ++frame_;
}

bool Clock::NextFixedStep() {
  if (timeScale_ == 0 || fixedTimeUs_ + kFixedStepUs > timeUs_) {
    inFixed_ = false;
    return false;
  }
  fixedTimeUs_ += kFixedStepUs;
  inFixed_ = true;
  return true;
}

}  // namespace platform
