/*
 * Plays a timed gift show. Build makes a clear backdrop and a gift picture, and OpenPopUp fades
 * the first in, punches the second and starts the Show coroutine, which ends by calling
 * ClosePopUp. Opening and closing both set isNowOpen and the active state here and don't call the
 * base class.
 */
#include "tower/core/dialogs/UI_PopUp_OpenGiftShow.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace anim = platform::anim;
using K = UiKit;

UI_PopUp_OpenGiftShow* UI_PopUp_OpenGiftShow::Build(platform::GameObject* canvas) {
  platform::GameObject* root = K::Rect(kId, canvas, K::Box::Fill());
  auto* self = root->AddComponent<UI_PopUp_OpenGiftShow>();
  self->popUpId = kId;
  self->popUpBackImage = K::Panel("popUpBack", root, platform::Color{0, 0, 0, 0});
  platform::GameObject* gift = K::Picture("giftImage", root, {{320, 320}, {0, 0}}, TowerPopUpKit::kAccent)->gameObject();
  K::Picture("giftRibbon", gift, {{60, 320}, {0, 0}}, TowerPopUpKit::kHeader);
  self->popUpTrans = gift;
  return self;
}

void UI_PopUp_OpenGiftShow::OpenPopUp(const SendData& sendData) {
  isNowOpen = true;
  gameObject()->SetActive(true);
  if (platform::ui::Image* back = popUpBackImage.get()) {
    // A fade left from an earlier opening would compete with the new one for the same alpha.
    anim::KillTweens(back);
    anim::TweenFade(*back, kBackAlpha, kFadeSeconds);
  }
  if (platform::GameObject* gift = popUpTrans.get()) {
    gift->transform().set_localScale({1, 1, 1});
    anim::TweenPunchScale(gift->transform(), {0.15f, 0.15f, 0.15f}, kShowSeconds, 6);
  }
  // The pointer form of any_cast gives null for another payload type instead of throwing, so the
  // coroutine starts only with real data.
  if (const auto* data = std::any_cast<OpenGiftShowData>(&sendData)) StartCoroutine(Show(*data));
}

void UI_PopUp_OpenGiftShow::ClosePopUp() {
  isNowOpen = false;
  gameObject()->SetActive(false);
}

// The data is taken by value because the coroutine outlives the SendData reference given to
// OpenPopUp.
platform::Routine UI_PopUp_OpenGiftShow::Show(OpenGiftShowData data) {
  M_SoundManager* sound = M_SoundManager::Instance();
  if (sound) sound->PlaySFX(SFX::GachaReady);
  co_await platform::WaitForSeconds(kShowSeconds);
  // The manager is looked up again, since it may have gone during the wait.
  if ((sound = M_SoundManager::Instance())) sound->StopSFX(SFX::GachaReady);
  if (data.callback) data.callback();
  ClosePopUp();
}

}  // namespace brisora
