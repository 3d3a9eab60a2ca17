/*
 * Keeps the warning picture in step with the board's danger test. The events decide whether it is
 * on, through CheckActive, and Update only animates it while it is.
 */
#include "minigames/threesort/screen/ArrangeBoxDangerImage.h"

#include <cmath>

#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

void ArrangeBoxDangerImage::Start() {
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  onPop_ = game->Board().popControl.OnAddPopCountEvent.Subscribe(this, [this] { CheckActive(); });
  onRow_ = game->Board().spawner.OnAddEvent.Subscribe(this, [this] { CheckActive(); });
  CheckActive();
}

void ArrangeBoxDangerImage::CheckActive() {
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (game && game->Board().board.HasDangerLine()) {
    // Starts the fade only on the change to danger; otherwise each pop or row during it would set
    // t_ back to 0 and make the picture jump to clear.
    if (!isActive) SetActive();
  } else {
    SetDisable();
  }
}

void ArrangeBoxDangerImage::SetActive() {
  isActive = true;
  t_ = 0;
  if (platform::ui::Image* image = dangeImage.get()) {
    image->gameObject()->SetActive(true);
    image->set_color({1, 1, 1, 0});
  }
}

void ArrangeBoxDangerImage::SetDisable() {
  isActive = false;
  if (platform::ui::Image* image = dangeImage.get()) image->gameObject()->SetActive(false);
}

void ArrangeBoxDangerImage::Update() {
  platform::ui::Image* image = dangeImage.get();
  if (!isActive || !image) return;
  t_ += platform::Time::deltaTime();
  // At t_ = 0.75 the phase is 1.5, so alpha is 2 - 1.5 = 0.5 on the way out.
  const float phase = std::fmod(t_, 2 * kFadeSeconds) / kFadeSeconds;  // 0..2: in, then out
  image->set_color({1, 1, 1, phase <= 1 ? phase : 2 - phase});
}

}  // namespace brisora
