/*
 * Turns pointer events into short scale tweens on one target, all measured from the scale recorded
 * in Awake.
 */
#include "tower/core/widgets/UI_ControlScaleOnClick.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace anim = platform::anim;

void UI_ControlScaleOnClick::Awake() {
  isActivePunchScale = true;
  // The fallback must come before the next line, which reads the target's scale.
  if (!targetTrans) targetTrans = gameObject();
  firstScale = firstScaleIsOne ? platform::Vector3{1, 1, 1} : targetTrans->transform().localScale();
}

void UI_ControlScaleOnClick::ScaleTo(platform::Vector3 scale) {
  platform::GameObject* target = targetTrans.get();
  if (!target) return;
  anim::KillTweens(&target->transform());
  anim::TweenScale(target->transform(), scale, kSeconds);
}

void UI_ControlScaleOnClick::OnPointerDown(platform::ui::PointerEventData&) {
  // Scales from the recorded size, not the current one, so repeated presses stay at 0.95 and do
  // not shrink to 0.9025.
  if (isActivePunchScale) ScaleTo(firstScale * punchScale);
}

void UI_ControlScaleOnClick::OnPointerExit(platform::ui::PointerEventData&) {
  if (isActivePunchScale) ScaleTo(firstScale);
}

void UI_ControlScaleOnClick::OnPointerClick(platform::ui::PointerEventData&) {
  if (isActivePunchScale) ScaleTo(firstScale);
}

void UI_ControlScaleOnClick::ControlActivePunchScale(bool isActive) {
  // Restores the size while still enabled; once the flag is off, exit and click no longer do.
  if (isActivePunchScale) ScaleTo(firstScale);
  isActivePunchScale = isActive;
}

}  // namespace brisora
