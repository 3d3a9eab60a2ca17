#pragma once
// The heart that flies from a giver to a receiver ("HeartEffect" in the effect pool). Shown at its
// start, it moves in kFirstLeg s to the midpoint toward the target's body centre, then, while the
// target lives, in kSecondLeg s (quadratic ease-in) onto the centre as it is then, plays the
// target's "HeartArriveEffect" and deactivates (back to the pool). A target gone at any point ends
// it at once. Moves in Update with no allocation; one routine-free state per copy.

#include "app/effects/Effect.h"
#include "platform/core/Weak.h"

namespace platform::render {
class SpriteRenderer;
}

namespace brisora {

namespace world {
class Character;
}

class HeartEffect : public platform::Behaviour<HeartEffect, Effect> {
 public:
  static constexpr const char* kName = "HeartEffect";
  static constexpr const char* kArriveEffect = "HeartArriveEffect";
  static constexpr float kFirstLeg = 0.8f, kSecondLeg = 0.7f;

  platform::Weak<platform::render::SpriteRenderer> spriteRdr;

  using Effect::PlayEffect;
  void InitEffect() override;
  // Toward a fixed point: the same legs, no arrival effect.
  void PlayEffect(platform::Vector2 _v) override;
  // Toward an avatar's body centre.
  void PlayEffect(world::Character* c);
  void StopEffect() override { CompleteMove(); }
  void CompleteMove();
  bool flying() const { return flying_; }

  void Update() override;

 private:
  void Begin(platform::Vector2 end);
  bool TargetAt(platform::Vector2& out) const;
  void Place(platform::Vector2 p);

  platform::Weak<world::Character> target_;
  bool aimed_ = false;  // at an avatar (else at a fixed point)
  bool flying_ = false;
  float elapsed_ = 0;
  platform::Vector2 start_{}, mid_{}, end_{};
};

}  // namespace brisora
