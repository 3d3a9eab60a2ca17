/*
 * Tweens the scale of the assigned rect, or of the object's own when none is assigned.
 */
#include "app/widgets/PanelScaleAnim.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace brisora {

namespace anim = platform::anim;
using platform::Vector3;

void PanelScaleAnim::Awake() {
  if (!rectTr) rectTr = GetComponent<platform::ui::RectTransform>();
}

void PanelScaleAnim::ActivePanel(bool open, std::function<void()> onComleteCallback) {
  // Repeated here for a call that comes before Awake; with no rect at all, the object's own
  // transform is scaled.
  if (!rectTr) rectTr = GetComponent<platform::ui::RectTransform>();
  platform::Transform& t = rectTr ? rectTr->transform() : transform();
  // Opening starts from zero, while closing starts from the current scale.
  if (open) t.set_localScale(Vector3(0, 0, 0));
  auto tw = anim::TweenScale(t, open ? Vector3(1, 1, 0) : Vector3(0, 0, 0), 0.3f).SetEase(anim::Ease::InOutCubic);
  if (onComleteCallback) tw.OnComplete(std::move(onComleteCallback));
}

}  // namespace brisora
