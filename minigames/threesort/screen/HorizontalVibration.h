#pragma once
// Shakes the object it sits on sideways: local x from startX to endX in 0.08 s, loopCount times,
// then back to defaultX. A new shake starts over.

#include "platform/core/Behaviour.h"

namespace brisora {

class HorizontalVibration : public platform::Behaviour<HorizontalVibration> {
 public:
  static constexpr float kStrokeSeconds = 0.08f;
  float startX = -12, endX = 12, defaultX = 0;  // scene
  int loopCount = 3;                            // scene

  bool Shaking() const { return left_ > 0; }
  void Vibration();
  void Update() override;

 private:
  void SetX(float x);
  float left_ = 0;
};

}  // namespace brisora
