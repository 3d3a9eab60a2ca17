#pragma once
// The board camera's shake and zoom pulse, always from its first state: a position shake that
// fades out over its time, and a size pulse to a rate of the first size in 0.05 s and back in
// 0.2 s. A rate of 0 does nothing; a new shake restarts from the first position.

namespace brisora {

class S_CameraController {
 public:
  void ShakeCameraPos(float shakeTime, float shakePower, int shakeCount);
  void ShakeCameraSize(float targetSizeRate);
  void Tick(float dt);

  // Offset from the first position (in the board's cells) and the size as a rate of the first.
  float OffsetX() const { return offsetX_; }
  float OffsetY() const { return offsetY_; }
  float SizeRate() const { return sizeRate_; }
  bool Shaking() const { return shakeAge_ < shakeTime_; }

 private:
  float shakeTime_ = 0, shakeAge_ = 0, shakePower_ = 0;
  int shakeCount_ = 1;
  float offsetX_ = 0, offsetY_ = 0;
  float pulseRate_ = 1, pulseAge_ = 1, sizeRate_ = 1;
};

}  // namespace brisora
