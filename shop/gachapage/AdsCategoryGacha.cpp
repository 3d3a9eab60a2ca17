/*
 * Gives a free draw from a randomly picked box in return for a watched video, up to a daily limit.
 * A press enters OnShowAds, which passes SetRandomGacha to the ad manager as the callback; that
 * one draws without payment and records the use. The count is kept in the user record and read
 * afresh at each step, so this class holds no copy of it.
 */
#include "shop/gachapage/AdsCategoryGacha.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/core/App.h"
#include "shop/gachapage/CategoryGachaPage.h"
#include "shop/iap/ShopCatalog.h"

namespace brisora {

namespace {

// Without a user the day counts as used up, which keeps the button disabled and lets neither a
// video nor a draw start.
int UsedToday() {
  const User* user = User::Instance();
  return user ? user->userData.userShopData.dailyRandomCount : AdsCategoryGacha::MAX_SHOW_COUNT;
}

}  // namespace

void AdsCategoryGacha::SetLeftCountUI() {
  const int used = UsedToday();
  const bool open = used < MAX_SHOW_COUNT;
  const platform::Color tint{1, 1, 1, open ? 1.f : 0.5f};
  if (platform::ui::Label* l = leftCountText.get()) {
    l->set_text(std::to_string(used) + " / " + std::to_string(MAX_SHOW_COUNT));
    l->set_color(tint);
  }
  if (platform::ui::Image* icon = adsIcon.get()) icon->set_color(tint);
  if (platform::ui::Button* button = showButton.get()) button->set_interactable(open);
}

void AdsCategoryGacha::OnShowAds() {
  AdManager* ads = AdManager::Instance();
  if (!ads || UsedToday() >= MAX_SHOW_COUNT) return;
  if (platform::ui::Button* button = showButton.get()) button->set_interactable(false);  // one video per press
  ads->set_IsStopAutoPlayAd(true);
  ads->PlayRewardAD(this, [this](CallbackResult result) { SetRandomGacha(result); });
}

void AdsCategoryGacha::SetRandomGacha(CallbackResult result) {
  std::vector<CategoryGachaPage*> pages;
  for (const auto& slot : categoryGachaPagePool)
    if (CategoryGachaPage* page = slot.get()) pages.push_back(page);
  ShopCatalogDB* catalog = ShopCatalog::Current();
  // The limit is tested again, because the count may have changed while the video played.
  if (result == CallbackResult::SUCCESS && !pages.empty() && catalog && UsedToday() < MAX_SHOW_COUNT) {
    CategoryGachaPage* page = pages[platform::App::Current().random().RangeInt(0, static_cast<int>(pages.size()))];
    if (page->OneceGahca(false)) {
      // The use is counted only once the draw has run; a refused draw, for instance while the
      // result screen is open, leaves the count as it was.
      catalog->SetDailyRandomCount(UsedToday() + 1, true);
      if (AnalyticsManager* log = AnalyticsManager::Instance()) log->ShowRewardAds("daily_random_gacha");
    }
  }
  // Runs for every result, so a failed video also enables the button again that OnShowAds
  // disabled.
  SetLeftCountUI();
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(false);
}

void AdsCategoryGacha::RemapReferences(const platform::CloneMap& map) {
  leftCountText = map.Map(leftCountText.get());
  for (auto& slot : categoryGachaPagePool) slot = map.Map(slot.get());
  showButton = map.Map(showButton.get());
  adsIcon = map.Map(adsIcon.get());
}

}  // namespace brisora
