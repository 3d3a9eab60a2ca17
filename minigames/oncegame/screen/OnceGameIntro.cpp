/*
 * Runs two coroutines side by side: one fades the image out and deactivates it, the other grows
 * the elements in order, then removes the touch cover and sets done_.
 */
#include "minigames/oncegame/screen/OnceGameIntro.h"

#include <algorithm>
#include <cstddef>

#include "app/widgets/VelmoTween.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

void OnceGameIntro::Start() {
  StartCoroutine(Fade());
  StartCoroutine(Intro());
}

platform::Routine OnceGameIntro::Fade() {
  platform::ui::Image* fade = fadeImage.get();
  if (!fade) co_return;
  platform::Color c = fade->color();
  const float from = c.a;
  for (float t = 0; t < kFadeSeconds; t += platform::Time::deltaTime()) {
    // The image may be destroyed while the coroutine waits, so the weak pointer is read again each
    // frame.
    if (!(fade = fadeImage.get())) co_return;
    c.a = from * (1 - t / kFadeSeconds);
    fade->set_color(c);
    co_await platform::NextFrame{};
  }
  if ((fade = fadeImage.get())) fade->gameObject()->SetActive(false);
}

platform::Routine OnceGameIntro::Intro() {
  co_await platform::WaitForSeconds(kFirstWait);
  for (size_t i = 0; i < elements.size(); ++i) {
    if (platform::GameObject* go = elements[i].get())
      VelmoTween::DoScaleUp(&go->transform(), {1, 1, 1}, kGrowSeconds, platform::anim::Ease::OutBack);
    // Past the fifth element the last wait repeats, so a longer list keeps the cover on longer.
    co_await platform::WaitForSeconds(kWaits[std::min(i, std::size(kWaits) - 1)]);
  }
  if (platform::GameObject* cover = notTouchCover.get()) cover->SetActive(false);
  done_ = true;
}

}  // namespace brisora
