/*
 * Runs the splash as one coroutine started in Awake, which keeps the load handle in
 * asyncOperation. The two waits hold the splash for at least 0.8 + 0.4 = 1.2 seconds, however fast
 * "Title" loads.
 */
#include "game/startup/SplashScene.h"

#include "platform/anim/Tweens.h"
#include "platform/core/App.h"

namespace brisora {

void SplashScene::Awake() { StartCoroutine(SplashRoutine()); }

platform::Routine SplashScene::SplashRoutine() {
  co_await platform::WaitForSeconds(kWaitSeconds);
  asyncOperation = app().scenes().LoadSceneAsync("Title");
  if (!asyncOperation) co_return;
  // Held back so that a quick load cannot replace the splash in the middle of its fade.
  asyncOperation->allowSceneActivation = false;
  if (fadeImage) platform::anim::TweenColor(*fadeImage, platform::Color::Black(), kFadeSeconds);
  co_await platform::WaitForSeconds(kFadeSeconds);
  while (asyncOperation->progress() < 0.9f) co_await platform::NextFrame{};
  asyncOperation->allowSceneActivation = true;
}

}  // namespace brisora
