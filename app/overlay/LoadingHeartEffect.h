#pragma once
// One floating heart of the loading overlay: from its start point it rises, drifts, turns, grows
// and fades in over 2 or 3 s, then starts again, until it is stopped or hidden.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class LoadingHeartEffect : public platform::Behaviour<LoadingHeartEffect> {
 public:
  static constexpr float kEndFadeSeconds = 0.3f;
  static constexpr float kGatherHoldSeconds = 0.5f;
  static constexpr float kGatherMoveSeconds = 0.3f;

  platform::Weak<platform::ui::RectTransform> rectTr;  // found by InitHeartEffect
  platform::Weak<platform::ui::Image> image;           // found by InitHeartEffect
  platform::Vector2 startPoint;                         // world position of the flights' start

  void InitHeartEffect();
  // With false, stops the heart first; then shows or hides its object.
  void ActiveEffect(bool b);
  // Kills the tweens on the heart's transform and image and stops its routines.
  void StopEffect();
  void PlayEffect(platform::Vector2 v);
  void PlayEndEffect();
  void GatherHeart(platform::Vector2 v);

  bool arrived() const { return arrived_; }

 private:
  platform::Routine Flight();
  void StartFlightLeg();
  platform::Routine EndFade();
  platform::Routine Gather(platform::Vector2 v);

  bool arrived_ = false;
};

}  // namespace brisora
