/*
 * Connects a dialog's three events to its virtual open and close methods and animates backdrop and
 * window between the hidden and the shown look. isNowOpen changes at once while the tweens run on,
 * so it tells the intended state and not what is on screen.
 */
#include "tower/core/popup/UI_PopUp.h"

#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

void UI_PopUp::Awake() {
  // Opening without data passes an empty SendData through the same virtual method.
  openSub_ = onOpenEvent.Subscribe(this, [this] { OpenPopUp({}); });
  closeSub_ = onCloseEvent.Subscribe(this, [this] { ClosePopUp(); });
  if (TakesData()) openDataSub_ = onOpenEventWithData.Subscribe(this, [this](const SendData& d) { OpenPopUp(d); });
  if (platform::GameObject* window = popUpTrans.get()) window->transform().set_localScale(HiddenScale());
  SetBackdropAlpha(0);
}

void UI_PopUp::Start() {
  // A dialog opened before its Start stays active.
  if (!isNowOpen) gameObject()->SetActive(false);
}

void UI_PopUp::SetBackdropAlpha(float alpha) {
  if (platform::ui::Image* back = popUpBackImage.get()) {
    platform::Color c = back->color();
    c.a = alpha;
    back->set_color(c);
  }
}

void UI_PopUp::OpenPopUp(const SendData&) {
  isNowOpen = true;
  gameObject()->SetActive(true);
  if (platform::ui::Image* back = popUpBackImage.get()) {
    // Ends a closing fade still under way, whose completion would hide the object again.
    anim::KillTweens(back);
    anim::TweenFade(*back, kBackdropAlpha, kFadeSeconds);
  }
  if (platform::GameObject* window = popUpTrans.get()) {
    anim::KillTweens(&window->transform());
    anim::TweenScale(window->transform(), platform::Vector3{1, 1, 1}, kFadeSeconds).SetEase(anim::Ease::OutBack);
  }
}

void UI_PopUp::ClosePopUp() {
  isNowOpen = false;
  if (platform::ui::Image* back = popUpBackImage.get()) {
    anim::KillTweens(back);
    // Held weakly because the dialog may be destroyed before the fade ends.
    anim::TweenFade(*back, 0, kFadeSeconds).OnComplete([self = platform::Weak<UI_PopUp>(this)] {
      if (UI_PopUp* p = self.get()) p->gameObject()->SetActive(false);
    });
  } else {
    // Without a backdrop there is no fade to wait for, so the object is hidden at once.
    gameObject()->SetActive(false);
  }
  if (platform::GameObject* window = popUpTrans.get()) {
    anim::KillTweens(&window->transform());
    anim::TweenScale(window->transform(), HiddenScale(), kFadeSeconds).SetEase(anim::Ease::InBack);
  }
}

}  // namespace brisora
