/*
 * Plays a short grow-and-fade on a sprite from elapsed time, then deactivates its object, ready
 * for another play.
 */
#include "world/social/PopEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

void PopEffect::InitEffect() {
  Effect::InitEffect();
  spriteRdr = gameObject()->GetComponent<platform::render::SpriteRenderer>();
  gameObject()->SetActive(false);
}

void PopEffect::PlayEffect() {
  elapsed_ = 0;
  playing_ = true;
  gameObject()->SetActive(true);
  // Draws the first step at once, so the picture does not appear with the size and alpha left by
  // the last play.
  Update();
}

void PopEffect::StopEffect() {
  playing_ = false;
  gameObject()->SetActive(false);
}

void PopEffect::Update() {
  if (!playing_) return;
  const float t = elapsed_ / kSeconds;
  if (t >= 1) {
    StopEffect();
    return;
  }
  // Half-way, at 0.25 seconds, the size is 0.6 + 0.8 * 0.5 = 1 and the alpha 0.5.
  const float s = kFrom + (kTo - kFrom) * t;
  transform().set_localScale({s, s, 1});
  if (auto* r = spriteRdr.get()) {
    platform::Color c = r->color();
    c.a = 1 - t;
    r->set_color(c);
  }
  elapsed_ += platform::Time::deltaTime();
}

}  // namespace brisora
