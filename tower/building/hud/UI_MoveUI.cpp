/*
 * Slides one UI rect between two anchored positions and hides it once it is out. Attach stores the
 * positions before Place reads them; afterwards Move records the goal in in_, and isSettled
 * compares the rect with that goal.
 */
#include "tower/building/hud/UI_MoveUI.h"

#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace anim = platform::anim;

UI_MoveUI* UI_MoveUI::Attach(platform::GameObject* go, platform::Vector2 in, platform::Vector2 out) {
  auto* move = go->AddComponent<UI_MoveUI>();
  move->afterPos = in;
  move->beforePos = out;
  move->Place();
  return move;
}

void UI_MoveUI::MoveAll(bool isAfterPos, std::initializer_list<UI_MoveUI*> parts) {
  for (UI_MoveUI* part : parts)
    if (part) part->Move(isAfterPos);
}

void UI_MoveUI::Place() {
  auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  if (rect) {
    anim::KillTweens(rect);
    rect->set_anchoredPosition(isBeforePosInStart ? beforePos : afterPos);
  }
  in_ = !isBeforePosInStart;
  if (isInactiveInStart) gameObject()->SetActive(false);
}

// A control without a rect counts as settled, so waiting on it cannot hang; otherwise both axes
// must be within half a unit of the goal.
bool UI_MoveUI::isSettled() const {
  const auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  if (!rect) return true;
  const platform::Vector2 at = rect->anchoredPosition(), aim = in_ ? afterPos : beforePos;
  return std::abs(at.x - aim.x) < 0.5f && std::abs(at.y - aim.y) < 0.5f;
}

void UI_MoveUI::Move(bool isAfterPos) {
  auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  in_ = isAfterPos;
  if (!rect) return;
  anim::KillTweens(rect);
  if (isAfterPos) {
    gameObject()->SetActive(true);
    anim::TweenAnchorPos(*rect, afterPos, afterMoveTime).SetEase(platform::anim::Ease::OutBack);
    return;
  }
  // Already hidden, so there is no slide to see: it jumps to the out position, ready for the next
  // slide in.
  if (!gameObject()->activeSelf()) {
    rect->set_anchoredPosition(beforePos);
    return;
  }
  anim::TweenAnchorPos(*rect, beforePos, beforeMoveTime)
      .SetEase(platform::anim::Ease::OutBack)
      .OnComplete([self = platform::Weak<UI_MoveUI>(this)] {
        // The weak pointer covers a control destroyed before its slide ends.
        if (UI_MoveUI* s = self.get()) s->gameObject()->SetActive(false);
      });
}

}  // namespace brisora
