/*
 * Switches a tab button between its two looks by tweening the header's alpha and the bar's height.
 */
#include "tower/core/widgets/UI_ControlActiveTapButton.h"

#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

void UI_ControlActiveTapButton::ControlActive(bool isActive) {
  if (platform::ui::Label* text = headerText.get()) {
    // Stops a running fade first, so quick switching never leaves two tweens competing.
    anim::KillTweens(text);
    anim::TweenFade(*text, isActive ? 1.0f : 0.0f, isActive ? 0.2f : 0.1f);
  }
  if (platform::ui::RectTransform* rect = buttomRect.get()) {
    anim::KillTweens(rect);
    // Keeps the current width; only the height changes.
    anim::TweenSizeDelta(*rect, {rect->sizeDelta().x, isActive ? activeHeight : inactiveHeight}, 0.1f);
  }
}

}  // namespace brisora
