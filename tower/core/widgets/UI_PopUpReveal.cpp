/*
 * Play resets everything through Hide, then Reveal runs the steps in order and finally hands over
 * to Wobble. The playing flag covers only the reveal, not the wobble.
 */
#include "tower/core/widgets/UI_PopUpReveal.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"

namespace brisora {

namespace anim = platform::anim;

namespace {

// A step's size applies to its chosen axis while the others stay 1; size 0 along Width gives (0,
// 1, 1).
platform::Vector3 Scaled(UI_PopUpReveal::Axis axis, float s) {
  switch (axis) {
    case UI_PopUpReveal::Axis::Width: return {s, 1, 1};
    case UI_PopUpReveal::Axis::Height: return {1, s, 1};
    case UI_PopUpReveal::Axis::Uniform: break;
  }
  return {s, s, s};
}

}  // namespace

void UI_PopUpReveal::Hide() {
  // Routines stop first, so none can start a new tween after the parts are collapsed.
  StopAllCoroutines();
  playing_ = false;
  for (const Step& step : steps)
    if (platform::GameObject* go = step.target.get()) {
      anim::KillTweens(&go->transform());
      go->transform().set_localScale(Scaled(step.axis, 0));
    }
  if (platform::GameObject* go = wobbleTarget.get()) anim::KillTweens(&go->transform());
}

void UI_PopUpReveal::Play() {
  Hide();
  playing_ = true;
  StartCoroutine(Reveal());
}

platform::Routine UI_PopUpReveal::Reveal() {
  if (platform::GameObject* go = wobbleTarget.get()) go->transform().set_localEulerAngles({0, 0, wobbleAngle});
  co_await platform::WaitForSeconds(firstPause);
  for (const Step& step : steps) {
    if (platform::GameObject* go = step.target.get())
      anim::TweenScale(go->transform(), Scaled(step.axis, step.size), kGrowSeconds).SetEase(step.ease);
    // The pause counts from the start of the growth, so pauses under 0.3 s make parts overlap. A
    // missing target still takes its pause.
    co_await platform::WaitForSeconds(step.pauseAfter);
  }
  // Lets the last growth finish: two steps with 0.1 s pauses end after about 0.1 + 0.1 + 0.1 + 0.3
  // = 0.6 s.
  co_await platform::WaitForSeconds(kGrowSeconds);
  playing_ = false;
  if (wobbleTarget) StartCoroutine(Wobble());
}

platform::Routine UI_PopUpReveal::Wobble() {
  for (;;) {
    // Looked up again each round, so the loop ends once the target is gone.
    platform::GameObject* go = wobbleTarget.get();
    if (!go) co_return;
    anim::TweenPunchRotation(go->transform(), {0, 0, wobblePunch}, 0.5f, 8, 1);
    co_await platform::WaitForSeconds(wobblePause);
  }
}

}  // namespace brisora
