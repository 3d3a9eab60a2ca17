/*
 * Slides a dialog's window between two anchored positions and fades the image behind it, working
 * on the UI_PopUp passed in and the UI_PopUpSlide component beside it. Open and Close set
 * isNowOpen first; the hiding callback and Moving read that flag to know which way the dialog is
 * going. When the component or the window is missing, the dialog still shows or hides, just
 * without the move.
 */
#include "tower/core/widgets/UI_PopUpSlide.h"

#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

namespace anim = platform::anim;

platform::ui::RectTransform* Window(const UI_PopUp& popUp) {
  platform::GameObject* window = popUp.popUpTrans.get();
  return window ? window->GetComponent<platform::ui::RectTransform>() : nullptr;
}

void FadeBackdrop(UI_PopUp& popUp, float alpha) {
  if (platform::ui::Image* back = popUp.popUpBackImage.get()) {
    // Stops the earlier fade, so a quick open and close doesn't leave two tweens pulling at one
    // alpha.
    anim::KillTweens(back);
    anim::TweenFade(*back, alpha, UI_PopUp::kFadeSeconds);
  }
}

}  // namespace

void UI_PopUpSlide::Open(UI_PopUp& popUp) {
  popUp.isNowOpen = true;
  popUp.gameObject()->SetActive(true);
  FadeBackdrop(popUp, UI_PopUp::kBackdropAlpha);
  const UI_PopUpSlide* slide = popUp.GetComponent<UI_PopUpSlide>();
  platform::ui::RectTransform* window = Window(popUp);
  if (!slide || !window) return;
  anim::KillTweens(window);
  // Scale tweens hang on the transform rather than the window; one still running would overwrite
  // the scale of 1 set next.
  anim::KillTweens(&window->transform());
  window->transform().set_localScale({1, 1, 1});
  anim::TweenAnchorPos(*window, slide->popUpMoveAfterPos, kMoveSeconds).SetEase(anim::Ease::OutExpo);
}

void UI_PopUpSlide::Close(UI_PopUp& popUp) {
  popUp.isNowOpen = false;
  FadeBackdrop(popUp, 0);
  const UI_PopUpSlide* slide = popUp.GetComponent<UI_PopUpSlide>();
  platform::ui::RectTransform* window = Window(popUp);
  if (!slide || !window) return popUp.gameObject()->SetActive(false);
  anim::KillTweens(window);
  anim::TweenAnchorPos(*window, slide->popUpMoveBeforePos, kMoveSeconds)
      .SetEase(anim::Ease::OutCirc)
      .OnComplete([self = platform::Weak<UI_PopUp>(&popUp)] {
        // The dialog may be destroyed or opened again before the move ends, hence the weak handle
        // and the second look at isNowOpen.
        if (UI_PopUp* p = self.get(); p && !p->isNowOpen) p->gameObject()->SetActive(false);
      });
}

bool UI_PopUpSlide::Moving(const UI_PopUp& popUp) {
  const platform::ui::RectTransform* window = Window(popUp);
  const UI_PopUpSlide* slide = popUp.GetComponent<UI_PopUpSlide>();
  if (!window || !slide) return false;
  const platform::Vector2 at = window->anchoredPosition();
  const platform::Vector2 to = popUp.isNowOpen ? slide->popUpMoveAfterPos : slide->popUpMoveBeforePos;
  return at.x != to.x || at.y != to.y;
}

}  // namespace brisora
