/*
 * Runs the fade and the back button of the other tower's view. It opens black, waits, then fades
 * out; on the way back the controller asks for the fade to black and passes the unload as the
 * callback.
 */
#include "tower/building/other/S_OtherTowerUIController.h"

#include "platform/anim/Tweens.h"
#include "tower/building/other/S_OtherTowerController.h"
#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

void S_OtherTowerUIController::Start() {
  L_Singletone<S_OtherTowerUIController>::Start();
  StartCoroutine(OpenFade());
}

platform::Routine S_OtherTowerUIController::OpenFade() {
  // The wait matches the 0.5 s the lobby takes to go black, after which the controller fills the
  // tower and the name.
  co_await platform::WaitForSeconds(kOpenDelay);
  ControlActiveFadeImage(false);
}

void S_OtherTowerUIController::SetUserNameText(const std::string& name) {
  if (platform::ui::Label* label = userNameText.get()) label->set_text(name);
}

void S_OtherTowerUIController::ControlActiveFadeImage(bool isActive, std::function<void()> callback) {
  platform::ui::Image* image = fadeImage.get();
  // The callback still runs without an image, because the return to the lobby continues from it.
  if (!image) {
    if (callback) callback();
    return;
  }
  image->gameObject()->SetActive(true);
  platform::anim::KillTweens(image);
  const platform::Weak<platform::ui::Image> weak(image);
  platform::anim::TweenFade(*image, isActive ? 1.0f : 0.0f, kFadeSeconds)
      .OnComplete([weak, isActive, callback = std::move(callback)] {
        // Only a finished fade out hides the image; after a fade in it must stay up to cover the
        // unload.
        if (platform::ui::Image* i = weak.get(); i && !isActive) i->gameObject()->SetActive(false);
        if (callback) callback();
      });
}

void S_OtherTowerUIController::ClickBackToLobby() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_OtherTowerController* c = S_OtherTowerController::Instance()) c->BackToLobby();
}

}  // namespace brisora
