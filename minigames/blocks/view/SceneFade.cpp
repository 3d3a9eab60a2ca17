/*
 * Moves the image's alpha once per frame from a coroutine. FadeOut stops a running lift, and
 * leaving_ stays true from then on, so the callback is taken once.
 */
#include "minigames/blocks/view/SceneFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

void SceneFade::Start() {
  // FadeOut may have been called before Start; a lift would then work against the darkening.
  if (!leaving_) StartCoroutine(Fade(1, 0));
}

bool SceneFade::FadeOut(std::function<void()> then) {
  if (leaving_) return false;
  leaving_ = true;
  then_ = std::move(then);
  StopAllCoroutines();
  platform::ui::Image* fade = fadeImage.get();
  // Darkening goes on from the alpha the lift had reached, without a jump; a hidden image counts
  // as 0.
  const float from = fade && fade->gameObject()->activeSelf() ? fade->color().a : 0;
  if (fade) fade->gameObject()->SetActive(true);
  StartCoroutine(Fade(from, 1));
  return true;
}

platform::Routine SceneFade::Fade(float from, float to) {
  for (float t = 0;; t += platform::Time::deltaTime()) {
    platform::ui::Image* fade = fadeImage.get();
    // Without an image the fade ends at once, and the callback still runs.
    if (!fade) break;
    platform::Color c = fade->color();
    c.a = t >= kSeconds ? to : from + (to - from) * (t / kSeconds);
    fade->set_color(c);
    if (t >= kSeconds) break;
    co_await platform::NextFrame{};
  }
  if (to == 0) {
    if (platform::ui::Image* fade = fadeImage.get()) fade->gameObject()->SetActive(false);
    co_return;
  }
  if (then_) {
    auto then = std::move(then_);
    then_ = nullptr;
    then();
  }
}

}  // namespace brisora
