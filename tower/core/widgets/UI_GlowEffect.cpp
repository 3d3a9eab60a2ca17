/*
 * Repeat launches a Sweep at a fixed interval, each on a pooled object of its own, so sweeps can
 * overlap. An object's active flag is the only record of whether it is free.
 */
#include "tower/core/widgets/UI_GlowEffect.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace brisora {

// Returns the first living inactive object, or null when all are in use.
platform::GameObject* UI_GlowEffect::TakeGlow() const {
  for (const auto& glow : glowTransPool)
    if (glow && !glow->activeSelf()) return glow.get();
  return nullptr;
}

platform::Routine UI_GlowEffect::Repeat() {
  co_await platform::NextFrame{};
  for (;;) {
    if (platform::GameObject* glow = TakeGlow(); glow && glowLeftPos && glowRightPos) {
      glow->transform().set_localPosition(glowLeftPos->transform().localPosition());
      glow->transform().set_localScale({1, 1, 1});
      // Activation claims the object, so the next TakeGlow passes over it.
      glow->SetActive(true);
      StartCoroutine(Sweep(platform::Weak<platform::GameObject>(glow)));
    }
    co_await platform::WaitForSeconds(triggerTermTime);
  }
}

platform::Routine UI_GlowEffect::Sweep(platform::Weak<platform::GameObject> glow) {
  // Weak references are checked again each frame, since any of these objects may go between
  // frames.
  while (glow && glowRightPos && glow->transform().position().x < glowRightPos->transform().position().x) {
    platform::Vector3 p = glow->transform().position();
    // At speed 1000 a 0.02 s frame moves it 20 units.
    p.x += platform::Time::deltaTime() * moveSpeed;
    glow->transform().set_position(p);
    co_await platform::NextFrame{};
  }
  if (glow) glow->SetActive(false);
}

}  // namespace brisora
