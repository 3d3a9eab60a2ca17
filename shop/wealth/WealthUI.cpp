/*
 * Flies one pooled icon in two chained tweens; completing the second leads to Arrive, which
 * reports the value to the manager. An inactive icon counts as free for the next flight.
 */
#include "shop/wealth/WealthUI.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

namespace anim = platform::anim;

void WealthUI::InitWealthUI() { gameObject()->SetActive(false); }

void WealthUI::MoveToVec(platform::Vector2 pos, float dur, platform::Vector2 nextPos, float secDur, int v) {
  value = v;
  flying_ = true;
  platform::Transform& t = transform();
  anim::KillTweens(&t);
  anim::TweenMove(t, {pos.x, pos.y, 0}, dur).SetEase(anim::Ease::Linear).OnComplete([this, nextPos, secDur] {
    anim::TweenMove(transform(), {nextPos.x, nextPos.y, 0}, secDur).SetEase(anim::Ease::InQuad).OnComplete([this] {
      Arrive();
    });
  });
}

void WealthUI::Arrive() {
  flying_ = false;
  if (WealthUIManager* manager = WealthUIManager::Instance()) manager->ArrivedWealth(wealthType, value);
  // Switched off only after the report: a callback that starts another effect must not be handed
  // this icon while it is still arriving.
  gameObject()->SetActive(false);
}

bool WealthUI::Recall() {
  // Read first, because the lines below clear both conditions.
  const bool was = flying_ && gameObject()->activeSelf();
  flying_ = false;
  anim::KillTweens(&transform());
  gameObject()->SetActive(false);
  return was;
}

}  // namespace brisora
