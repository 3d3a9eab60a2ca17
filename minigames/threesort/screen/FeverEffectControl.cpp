/*
 * Ties the background object to the hammer events of popControl: Start hides it and subscribes,
 * after which the two handlers switch isFever_ and the background together.
 */
#include "minigames/threesort/screen/FeverEffectControl.h"

#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/core/GameObject.h"

namespace brisora {

void FeverEffectControl::Start() {
  if (platform::GameObject* bg = feverBackground.get()) bg->SetActive(false);
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  onStart_ = game->Board().popControl.OnStartHammerEvent.Subscribe(this, [this] { OnFever(); });
  onEnd_ = game->Board().popControl.OnEndHammerEvent.Subscribe(this, [this] { OffFever(); });
}

void FeverEffectControl::OnFever() {
  // The flag changes even when the background object is gone, so IsFever does not depend on it.
  isFever_ = true;
  if (platform::GameObject* bg = feverBackground.get()) bg->SetActive(true);
}

void FeverEffectControl::OffFever() {
  isFever_ = false;
  if (platform::GameObject* bg = feverBackground.get()) bg->SetActive(false);
}

}  // namespace brisora
