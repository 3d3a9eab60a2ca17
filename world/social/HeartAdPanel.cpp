/*
 * Offers hearts for watching an advertisement, from popping the window in to paying the reward. A
 * press on play goes through AdManager and comes back in CallbackRewardAd, where success, failure
 * and an absent ad manager meet. Whether the window shows is the active state of rectTr and
 * nothing else.
 */
#include "world/social/HeartAdPanel.h"

#include <array>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/sound/SoundManager.h"
#include "online/player/User.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "world/social/HeartAdManager.h"
#include "world/social/HeartBurst.h"

namespace brisora {

void HeartAdPanel::InitHeartAdPanel(HeartAdManager* m) {
  heartAdMgr = m;
  Hide();
}

bool HeartAdPanel::shown() const { return rectTr && rectTr->activeInHierarchy(); }

void HeartAdPanel::Show() {
  platform::GameObject* window = rectTr.get();
  if (!window) return;
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::WorldPopUp, SoundType::EFFECT);
  window->SetActive(true);
  // Starting from zero makes each opening grow to full size, also when the last one left the
  // window at scale 1.
  window->transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(window->transform(), 1, kOpenSeconds).SetEase(platform::anim::Ease::InOutCubic);
}

void HeartAdPanel::Hide() {
  if (platform::GameObject* window = rectTr.get()) window->SetActive(false);
}

void HeartAdPanel::OnClickedPlayRewardAd() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    // Without an ad manager the press counts as a failed advertisement: the window closes and no
    // hearts are added.
    CallbackRewardAd(CallbackResult::FAIL);
    return;
  }
  // Suspended before the rewarded one starts; only CallbackRewardAd lifts this again, so an answer
  // has to follow.
  ads->StopAutoPlayAd(true);
  ads->PlayRewardAD(this, [this](CallbackResult r) { CallbackRewardAd(r); });
}

void HeartAdPanel::CallbackRewardAd(CallbackResult result) {
  if (result == CallbackResult::SUCCESS) {
    LogCharge();
    HeartBurst* b = burst.get();
    platform::ui::RectTransform* from = heartImageTr.get();
    // Only the flying pictures need burst and heartImageTr; the hearts are added below even when
    // either is gone.
    if (b && from) b->Play(from->anchoredPosition(), kRewardHearts);
    if (User* user = User::Instance()) user->AddHeart(kRewardHearts);
  }
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAd(false);
  Hide();
}

// The parameters as the event has always carried them ("get_coin" 100, "get_heart" 1).
void HeartAdPanel::LogCharge() {
  AnalyticsManager* a = AnalyticsManager::Instance();
  const User* user = User::Instance();
  if (!a || !user) return;
  const int slot = user->userData.selectSlot;
  const auto& slots = user->userData.slotsData;
  // A slot index outside the list is reported as 0 hearts instead of reading past the end, for
  // example index 3 with three slots.
  const int hearts = slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[slot].heartCount : 0;
  const std::array<AnalyticsParameter, 6> params = {
      AnalyticsParameter::Int("user_crystal", user->userData.crystal),
      AnalyticsParameter::Int("user_coin", user->userData.coin),
      AnalyticsParameter::Int("user_heart", hearts),
      AnalyticsParameter::Int("get_crystal", 0),
      AnalyticsParameter::Int("get_coin", 100),
      AnalyticsParameter::Int("get_heart", 1)};
  a->EventLog("charge_heart_ad", params);
}

void HeartAdPanel::OnClickedClose() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  Hide();
}

}  // namespace brisora
