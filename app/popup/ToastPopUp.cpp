/*
 * Each show activates the popup and starts the fade, then replaces the running text coroutine and
 * sets the hide timer. Hiding puts the colours back to transparent, so the next show has something
 * to fade in from. The text coroutine spreads its work over three frames to make the box fit the
 * new text.
 */
#include "app/popup/ToastPopUp.h"

#include <string>

#include "app/base/BrisoraSystemInfo.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

using platform::anim::Ease;

void ToastPopUp::InitPopUp() {
  popupType = PopUpType::TOAST;
  ActivePopUp(false);
  // Cleared first so that a repeated call doesn't collect the fitters twice.
  sizeFitters.clear();
  // The popup was switched off just above, so the search asks for inactive objects too. The
  // popup's own fitter is left out; only those below it are toggled.
  for (auto* fitter : gameObject()->GetComponentsInChildren<platform::ui::ContentSizeFitter>(true))
    if (fitter->gameObject() != gameObject()) sizeFitters.emplace_back(fitter);
  SetHiddenColors();
}

void ToastPopUp::ActivePopUp(bool b) {
  gameObject()->SetActive(b);
  if (!b) {
    SetHiddenColors();
    return;
  }
  if (auto* bg = bgImg.get()) platform::anim::TweenColor(*bg, bgColor, kFadeSeconds).SetEase(Ease::InCubic);
  if (auto* label = txtToast.get())
    platform::anim::TweenColor(*label, platform::Color(1, 1, 1, 1), kFadeSeconds).SetEase(Ease::InCubic);
}

void ToastPopUp::ShowPopup(std::string_view text) {
  platform::Trace::Write("toast", "\"" + std::string(text) + "\"");
  ActivePopUp(true);
  // Ends the text coroutine of an earlier show; it must come before StartCoroutine, or it would
  // stop the new one as well.
  StopAllCoroutines();
  PlayPopUpSound();
  // Passed as a string because the coroutine goes on after this call, when the caller's view may
  // no longer be valid.
  StartCoroutine(UpdateText(std::string(text)));
  ProcessTimer(duration);
}

void ToastPopUp::SetHiddenColors() {
  if (auto* bg = bgImg.get()) bg->set_color(BrisoraSystemInfo::alphaBlack0Color);
  if (auto* label = txtToast.get()) label->set_color(BrisoraSystemInfo::alphaWhite0Color);
}

void ToastPopUp::SetFittersEnabled(bool on) {
  for (auto& fitter : sizeFitters)
    if (auto* f = fitter.get()) f->set_enabled(on);
}

platform::Routine ToastPopUp::UpdateText(std::string text) {
  if (auto* label = txtToast.get()) label->set_text(std::move(text));
  // The waits put the new text, switching the fitters off and switching them on into separate
  // frames.
  co_await platform::NextFrame{};
  SetFittersEnabled(false);
  co_await platform::NextFrame{};
  SetFittersEnabled(true);
}

}  // namespace brisora
