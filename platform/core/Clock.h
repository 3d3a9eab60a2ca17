#pragma once
// Per-App game time, kept in integer microseconds. Exact over long runs: the microsecond values are
// rounded from an exact running sum, so 30 steps of 1/60 s are exactly 0.5 s.

#include <cstdint>

namespace platform {

class Clock {
 public:
  static constexpr int64_t kFixedStepUs = 20000;  // 0.02 s
  static constexpr double kMaxDeltaSeconds = 1.0 / 3.0;
  // The longest span of game time a run or a wait may ask for: far inside the microsecond range.
  static constexpr double kMaxSpanSeconds = 1e9;
  // True for a finite span from 0 to kMaxSpanSeconds.
  static bool IsSpan(double seconds) { return seconds >= 0 && seconds <= kMaxSpanSeconds; }

  // Starts a new frame of `dtSeconds` real time.
  void BeginFrame(double dtSeconds);

  int64_t timeUs() const { return timeUs_; }
  int64_t unscaledTimeUs() const { return unscaledUs_; }
  int64_t deltaUs() const { return inFixed_ ? fixedDeltaUs() : deltaUs_; }
  int64_t unscaledDeltaUs() const { return unscaledDeltaUs_; }
  int64_t fixedTimeUs() const { return fixedTimeUs_; }
  int64_t fixedDeltaUs() const { return timeScale_ == 0 ? 0 : kFixedStepUs; }
  int frameCount() const { return frame_; }
  float timeScale() const { return timeScale_; }
  void set_timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  // Fixed steps due in this frame; the App calls NextFixedStep() until it returns false.
  bool NextFixedStep();
  void EndFixedSteps() { inFixed_ = false; }
  bool inFixedStep() const { return inFixed_; }

 private:
  double scaledExact_ = 0, unscaledExact_ = 0;
  int64_t timeUs_ = 0, unscaledUs_ = 0, deltaUs_ = 0, unscaledDeltaUs_ = 0, fixedTimeUs_ = 0;
  int frame_ = 0;
  float timeScale_ = 1;
  bool inFixed_ = false;
};

}  // namespace platform
