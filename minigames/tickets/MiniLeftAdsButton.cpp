/*
 * Passes control along a chain of callbacks: OnShowAds asks, PopupCallback starts the
 * advertisement on a yes, and ShowAdsCallback pays out on success.
 */
#include "minigames/tickets/MiniLeftAdsButton.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "platform/core/GameObject.h"

namespace brisora {

void MiniLeftAdsButton::CheckAdsButton() {
  if (platform::ui::Button* button = adsButton.get())
    button->gameObject()->SetActive(MiniLeftCounter::Count(miniGameType) < 1);
}

void MiniLeftAdsButton::OnShowAds() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_reset_shop_ads"),
                          LanguageManager::TranslateLanguage("popup_minigame_ticket_ad"),
                          [this](CallbackResult r) { PopupCallback(r); });
}

void MiniLeftAdsButton::PopupCallback(CallbackResult result) {
  AdManager* ads = AdManager::Instance();
  if (result != CallbackResult::YES || !ads) return;
  // Set before the advertisement starts and cleared in ShowAdsCallback, so the two lines must stay
  // paired.
  ads->isStopAutoPlayAd = true;
  ads->PlayRewardAD(this, [this](CallbackResult r) { ShowAdsCallback(r); });
}

void MiniLeftAdsButton::ShowAdsCallback(CallbackResult result) {
  // Comes before the result check, so that an advertisement that did not succeed lifts the hold
  // too.
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = false;
  if (result != CallbackResult::SUCCESS) return;
  MiniLeftCounter::Add(miniGameType, 1);
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->ShowRewardAds("minigame", std::nullopt, std::nullopt, std::nullopt,
                             std::string(MiniGameNames::AdName(miniGameType)));
  // With the ticket added the count is no longer below 1, so this hides the offer.
  CheckAdsButton();
}

}  // namespace brisora
