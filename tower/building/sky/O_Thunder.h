#pragma once
// Thunder: a full-screen cover whose alpha makes the flash and two bolts, one shown a thunder.
// While active, a loop on the persistent routine runner (it outlives this object's deactivation,
// not its destruction) waits 3 s, thunders, waits 10..30 s, and so on, all in real time (SkyClock).
// A thunder (only while this object is active in the scene) shows one bolt at random and flashes
// the cover: alpha 0.9, then down towards 0.5 over a random 0.5..0.7 of `thunderDuration` (cut to
// what is left of it), again, until the duration is spent; then the cover fades out over 2 s.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "tower/building/sky/ScreenShape.h"

namespace brisora {

class CoroutineHandler;

class O_Thunder : public platform::Behaviour<O_Thunder> {
 public:
  static constexpr float kFirstWait = 3, kMinGap = 10, kMaxGap = 30, kFadeOutSeconds = 2;
  static constexpr float kFlashAlpha = 0.9f, kDimAlpha = 0.5f;

  platform::Weak<ScreenShape> thunderCoverRenderer, rightThunder, leftThunder;
  float thunderDuration = 1;
  platform::Random random;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ControlActiveThunder(bool isActive);
  bool isLooping() const;

  // When each thunder began (SkyClock seconds), and which bolt it showed.
  const std::vector<double>& thunderTimes() const { return thunderTimes_; }
  bool lastWasRight() const { return lastRight_; }
  float coverAlpha() const;
  int flashes() const { return flashes_; }

 private:
  static platform::Routine Loop(platform::Weak<O_Thunder> self);
  static platform::Routine Thunder(platform::Weak<O_Thunder> self);
  void FadeCover(float alpha, float seconds);
  void SetCover(float alpha);

  platform::Weak<CoroutineHandler> thunderCor;
  std::vector<double> thunderTimes_;
  bool lastRight_ = false;
  int flashes_ = 0;
  // the cover's running fade, in SkyClock time
  bool fading_ = false;
  float fadeFrom_ = 0, fadeTo_ = 0;
  double fadeStart_ = 0, fadeSeconds_ = 0;
};

}  // namespace brisora
