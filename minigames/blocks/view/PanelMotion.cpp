/*
 * Runs scale tweens on a transform after stopping those already on it, so a new motion takes over
 * from the present state instead of competing with an older one.
 */
#include "minigames/blocks/view/PanelMotion.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Weak.h"

namespace brisora {

namespace anim = platform::anim;

void PanelMotion::ShowY(platform::GameObject* panel, bool shown, float seconds, bool deactivate) {
  if (!panel) return;
  platform::Transform& t = panel->transform();
  anim::KillTweens(&t);
  // Flattened only if it was switched off; a panel still closing grows again from the height it
  // has.
  if (shown && !panel->activeSelf()) {
    const platform::Vector3 s = t.localScale();
    t.set_localScale({s.x, 0, s.z});
    panel->SetActive(true);
  }
  auto tween = anim::TweenScaleY(t, shown ? 1.0f : 0.0f, seconds).SetEase(shown ? anim::Ease::OutBack : anim::Ease::InBack);
  if (!shown && deactivate) {
    // Held weakly, since the panel may be destroyed before the shrink ends.
    const platform::Weak<platform::GameObject> go(panel);
    tween.OnComplete([go] {
      if (platform::GameObject* g = go.get()) g->SetActive(false);
    });
  }
}

void PanelMotion::Punch(platform::Transform& text, float seconds, int vibrato) {
  anim::KillTweens(&text);
  // A punch stopped halfway leaves the scale off 1; without this reset, repeated punches would
  // start from that leftover.
  text.set_localScale({1, 1, 1});
  anim::TweenPunchScale(text, {0.1f, 0.1f, 0.1f}, seconds, vibrato, 1);
}

}  // namespace brisora
