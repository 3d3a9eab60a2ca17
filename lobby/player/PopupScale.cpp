/*
 * Scales a popup's window in and out with tweens, CloseAndHide being Close with a callback that
 * hides the panel.
 */
#include "lobby/player/PopupScale.h"

#include "platform/anim/Tweens.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/Weak.h"

namespace brisora {

void PopupScale::Open(platform::GameObject* panel, platform::GameObject* window, float seconds,
                      std::optional<platform::anim::Ease> ease) {
  if (panel) panel->SetActive(true);
  if (!window) return;
  // A running tween is stopped first, or an earlier close would go on shrinking the window against
  // this one.
  platform::anim::KillTweens(&window->transform());
  window->transform().set_localScale({0, 0, 0});
  platform::anim::Tween tween = platform::anim::TweenScale(window->transform(), 1, seconds).SetLink(window);
  if (ease) tween.SetEase(*ease);
}

void PopupScale::Close(platform::GameObject* window, std::function<void()> done, float seconds,
                       std::optional<platform::anim::Ease> ease) {
  if (!window) {
    if (done) done();
    return;
  }
  // The scale is not reset here, so a window closed halfway through its opening shrinks from its
  // current size.
  platform::anim::KillTweens(&window->transform());
  platform::anim::Tween tween =
      platform::anim::TweenScale(window->transform(), 0, seconds).SetLink(window).OnComplete(std::move(done));
  if (ease) tween.SetEase(*ease);
}

void PopupScale::CloseAndHide(platform::GameObject* panel, platform::GameObject* window, float seconds,
                              std::optional<platform::anim::Ease> ease) {
  // The panel is held weakly because it may be destroyed while the window is still shrinking.
  platform::Weak<platform::GameObject> hide(panel);
  Close(
      window,
      [hide] {
        if (platform::GameObject* p = hide.get()) p->SetActive(false);
      },
      seconds, ease);
}

}  // namespace brisora
