#pragma once
// A short pop on an avatar: the picture shows, grows from kFrom to kTo of its size while fading
// out over kSeconds, then hides. Used for "HeartArriveEffect" and "Congratulate"; Update only.

#include "app/effects/Effect.h"
#include "platform/core/Weak.h"

namespace platform::render {
class SpriteRenderer;
}

namespace brisora {

class PopEffect : public platform::Behaviour<PopEffect, Effect> {
 public:
  static constexpr float kSeconds = 0.5f, kFrom = 0.6f, kTo = 1.4f;

  platform::Weak<platform::render::SpriteRenderer> spriteRdr;

  void InitEffect() override;
  void PlayEffect() override;
  void StopEffect() override;
  bool playing() const { return playing_; }

  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace brisora
