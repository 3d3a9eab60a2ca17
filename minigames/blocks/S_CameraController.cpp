/*
 * Computes a fading position offset and a short zoom pulse from two timers that Tick advances.
 * Only one effect runs at a time: starting either ends the other and puts its values back to rest.
 * The caller reads the offset and size rate after each Tick.
 */
#include "minigames/blocks/S_CameraController.h"

#include <cmath>

namespace brisora {

namespace {
constexpr float kPulseIn = 0.05f, kPulseOut = 0.2f;
}

void S_CameraController::ShakeCameraPos(float shakeTime, float shakePower, int shakeCount) {
  shakeTime_ = shakeTime, shakeAge_ = 0, shakePower_ = shakePower, shakeCount_ = shakeCount < 1 ? 1 : shakeCount;
  offsetX_ = offsetY_ = 0;
  // Sets the pulse's age to its end, so Tick leaves the size at 1.
  pulseAge_ = kPulseIn + kPulseOut, sizeRate_ = 1;
}

void S_CameraController::ShakeCameraSize(float targetSizeRate) {
  if (targetSizeRate == 0) return;
  pulseRate_ = targetSizeRate, pulseAge_ = 0, sizeRate_ = 1;
  offsetX_ = offsetY_ = 0, shakeAge_ = shakeTime_;
}

void S_CameraController::Tick(float dt) {
  if (shakeAge_ < shakeTime_) {
    shakeAge_ += dt;
    // The last step uses t = 1 exactly, so the fade is 0 and the camera ends with no offset left.
    const float t = shakeAge_ >= shakeTime_ ? 1 : shakeAge_ / shakeTime_;
    const float fade = shakePower_ * (1 - t);
    const float phase = t * static_cast<float>(shakeCount_) * 6.2831853f;
    offsetX_ = fade * std::sin(phase * 1.0f + 0.5f);
    offsetY_ = fade * std::cos(phase * 1.3f);
  }
  if (pulseAge_ < kPulseIn + kPulseOut) {
    pulseAge_ += dt;
    // With a rate of 0.92 the size is 0.96 at 0.025 s, 0.92 at 0.05 s, 0.96 again at 0.15 s, and 1
    // from 0.25 s.
    if (pulseAge_ < kPulseIn)
      sizeRate_ = 1 + (pulseRate_ - 1) * (pulseAge_ / kPulseIn);
    else if (pulseAge_ < kPulseIn + kPulseOut)
      sizeRate_ = pulseRate_ + (1 - pulseRate_) * ((pulseAge_ - kPulseIn) / kPulseOut);
    else
      sizeRate_ = 1;
  }
}

}  // namespace brisora
