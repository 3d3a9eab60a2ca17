#pragma once
// A countdown bar: once played it runs down in game time, its gauge showing time / maxTime (empty
// from 0 on); its bar shows once it plays. The colour-sorting game carries it but does not start it.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class ArrangeBoxHp : public platform::Behaviour<ArrangeBoxHp> {
 public:
  platform::Weak<platform::ui::RectTransform> timerImage;  // scene: the gauge, filled from the left, in its bar

  float MaxTime() const { return maxTime; }
  float Time() const { return time; }
  bool IsPlaying() const { return isPlaying; }
  // The gauge's fill, 0 to 1.
  float Fill() const;

  void Play(float maxTime);
  // One frame of the countdown.
  void DiscountTime();

  void Update() override;

 private:
  void Draw();

  float maxTime = 50;
  float time = 50;
  bool isPlaying = false;
};

}  // namespace brisora
