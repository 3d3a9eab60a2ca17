/*
 * Runs the egg's short life on its object's active flag: showing starts a fade and a hide timer
 * side by side, and both a pick-up and the timer end in the same hide call, which drops the
 * coroutines still running.
 */
#include "world/activities/tutorial/EggForTutorial.h"

#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CurrencyFlight.h"

namespace brisora::world {

void EggForTutorial::InitEgg() {
  alpha = 0;
  gameObject()->SetActive(false);
}

bool EggForTutorial::shown() const { return gameObject()->activeSelf(); }

void EggForTutorial::ActiveEgg(bool show) {
  StopAllCoroutines();
  gameObject()->SetActive(show);
  if (!show) return;
  StartCoroutine(FadeIn());
  StartCoroutine(HideLater());
}

platform::Routine EggForTutorial::FadeIn() {
  for (float t = 0; t < kFadeSeconds; t += platform::Time::deltaTime()) {
    alpha = t / kFadeSeconds;
    co_await platform::NextFrame{};
  }
  alpha = 1;
}

platform::Routine EggForTutorial::HideLater() {
  co_await platform::WaitForSeconds(kShowSeconds);
  ActiveEgg(false);
}

void EggForTutorial::GetEgg() {
  // A hidden egg pays nothing, so a second click, or one after the timer has run out, adds no
  // coins.
  if (!shown()) return;
  if (User* user = User::Instance()) user->AddCoin(kCoins);
  CurrencyFlight::Fly(false, kIcons, kCoins / kIcons, ActivityFx::Flat(transform().position()));
  ActiveEgg(false);
}

}  // namespace brisora::world
