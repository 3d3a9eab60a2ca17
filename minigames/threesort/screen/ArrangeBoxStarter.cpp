/*
 * Runs the opening as a coroutine whose waits are shorter than some of the tweens, so the steps
 * overlap. With the default length the game starts about 0.1 + 0.3 + 1.5 = 1.9 s after the
 * coroutine begins.
 */
#include "minigames/threesort/screen/ArrangeBoxStarter.h"

#include "app/ads/AdManager.h"
#include "app/widgets/VelmoTween.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using platform::anim::Ease;

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* g = go.get()) g->SetActive(shown);
}

platform::ui::RectTransform* RectOf(const platform::Weak<platform::GameObject>& go) {
  platform::GameObject* g = go.get();
  return g ? g->GetComponent<platform::ui::RectTransform>() : nullptr;
}

void ScaleUp(const platform::Weak<platform::GameObject>& go) {
  if (platform::GameObject* g = go.get()) VelmoTween::DoScaleUp(&g->transform(), {1, 1, 1}, 0.3f, Ease::OutQuart);
}

}  // namespace

void ArrangeBoxStarter::Start() {
  // Paired with OnDestroy, which clears the flag again; without that, automatic ads would stay off
  // after the scene.
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = true;
  Show(fadeImage, true);
  StartCoroutine(StartRoutine());
}

void ArrangeBoxStarter::OnDestroy() {
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = false;
}

platform::Routine ArrangeBoxStarter::StartRoutine() {
  for (const auto* go : {&scoreImage, &feverGageImage, &bombImage, &puaseImage}) Show(*go, false);
  if (platform::ui::RectTransform* board = RectOf(gameBoardImage)) VelmoTween::DoRectHeightUp(board, 0.25f, Ease::OutQuart);
  // The board takes 0.25 s to grow, so the other panels appear while it is still opening.
  co_await platform::WaitForSeconds(0.1f);

  for (const auto* go : {&scoreImage, &feverGageImage, &bombImage, &puaseImage}) Show(*go, true);
  if (platform::ui::RectTransform* score = RectOf(scoreImage)) VelmoTween::DoRectWidthtUp(score, 0.5f, Ease::OutBounce);
  ScaleUp(feverGageImage);
  ScaleUp(bombImage);
  ScaleUp(puaseImage);
  // Covers the 0.3 s scale-ups; the score's 0.5 s widening still runs for 0.2 s under the
  // count-down.
  co_await platform::WaitForSeconds(0.3f);

  Show(readyObject, true);
  co_await platform::WaitForSeconds(animationLengh);
  StartGame();
}

// Each object is looked up on its own, so a missing game still lets the cover and the count-down
// go away.
void ArrangeBoxStarter::StartGame() {
  Show(fadeImage, false);
  if (ArrangeBoxGame* game = arrangeBoxSpawnRoutine.get()) game->StartGame();
  Show(readyObject, false);
}

}  // namespace brisora
