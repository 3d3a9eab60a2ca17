/*
 * Keeps a pool of hearts and passes commands on to them. A hidden heart counts as free, so hiding
 * one is what returns it to the pool. PlayHeartEffect takes hearts from the pool and starts them
 * at the anchor. The end and gather calls act on the active hearts, then start a timer routine on
 * the manager that runs the callback.
 */
#include "app/overlay/LoadingHeartMgr.h"

#include "platform/core/App.h"

namespace brisora {

void LoadingHeartMgr::InitLoadingHearMgr() { tr = gameObject(); }

int LoadingHeartMgr::ActiveHeartCount() const {
  int active = 0;
  for (const auto& heart : heartEffectList)
    if (const LoadingHeartEffect* h = heart.get(); h && h->gameObject()->activeSelf()) ++active;
  return active;
}

platform::Vector2 LoadingHeartMgr::AnchorPosition() const {
  const platform::GameObject* anchor = startPositionTr.get();
  const platform::Vector3 p = anchor ? anchor->transform().position() : transform().position();
  return {p.x, p.y};
}

void LoadingHeartMgr::PlayHeartEffect(int _count) {
  if (ActiveHeartCount() >= _count) return;
  // The list size sets how many start: for a target of 5 with 3 hearts made, all flying, 2 more
  // begin.
  const int flights = _count - static_cast<int>(heartEffectList.size());
  for (int i = 0; i < flights; ++i) {
    LoadingHeartEffect* heart = GetLoadingHeartEffect();
    if (!heart) return;
    // Shown right away, so the next pass does not get this same heart as a free one.
    heart->ActiveEffect(true);
    heart->PlayEffect(AnchorPosition());
  }
}

LoadingHeartEffect* LoadingHeartMgr::GetLoadingHeartEffect() {
  for (const auto& heart : heartEffectList)
    if (LoadingHeartEffect* h = heart.get(); h && !h->gameObject()->activeSelf()) return h;
  const LoadingHeartEffect* templ = heartEffect.get();
  if (!templ) return nullptr;
  platform::GameObject* parent = tr.get() ? tr.get() : gameObject();
  platform::GameObject* copy = app().Instantiate(*templ->gameObject(), parent);
  auto* heart = copy->GetComponent<LoadingHeartEffect>();
  heart->InitHeartEffect();
  heartEffectList.emplace_back(heart);
  return heart;
}

void LoadingHeartMgr::StopEffect() {
  for (const auto& heart : heartEffectList)
    if (LoadingHeartEffect* h = heart.get()) h->ActiveEffect(false);
}

void LoadingHeartMgr::PlayerEndEffect(std::function<void()> _callback) {
  for (const auto& heart : heartEffectList)
    if (LoadingHeartEffect* h = heart.get(); h && h->gameObject()->activeSelf()) h->PlayEndEffect();
  StartCoroutine(CallAfter(kEndWaitSeconds, false, std::move(_callback)));
}

void LoadingHeartMgr::GatherHeart(std::function<void()> _callback) {
  const platform::Vector2 anchor = AnchorPosition();
  for (const auto& heart : heartEffectList)
    if (LoadingHeartEffect* h = heart.get(); h && h->gameObject()->activeSelf()) h->GatherHeart(anchor);
  // A heart needs 0.5 s of hold and 0.3 s of move, so the 1 s timer leaves about 0.2 s to spare
  // before the final hide.
  StartCoroutine(CallAfter(kGatherWaitSeconds, true, std::move(_callback)));
}

// The arguments are taken by value because the routine outlives the call that started it.
platform::Routine LoadingHeartMgr::CallAfter(float seconds, bool hideAll, std::function<void()> callback) {
  co_await platform::WaitForSeconds(seconds);
  if (hideAll) StopEffect();
  if (callback) callback();
}

}  // namespace brisora
