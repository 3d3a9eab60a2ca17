/*
 * Fills the daily-deal slots from the player's saved roll and runs the two ways to re-roll it. The
 * reset popup leads either to a rewarded advertisement, whose result comes back through a
 * callback, or to a coin payment. Both go through Reroll, which draws new deals and calls Init
 * again to refresh the slots. Each way has its own counter in the player's shop data, raised only
 * after the re-roll succeeded.
 */
#include "shop/dailydeal/DailyDealPage.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/items/ChoicePopup.h"
#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/ui/Button.h"
#include "records/lobby/QuestEvents.h"
#include "shop/dailydeal/DailyDealElement.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/pay/ShopPayment.h"

namespace brisora {

namespace {

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

UserShopData* ShopState() {
  User* user = User::Instance();
  return user ? &user->userData.userShopData : nullptr;
}

// Turns resets used into resets left: 1 used gives "( 2 / 3 )". The total is plain text here, so
// it has to change together with kMaxResets.
std::string LeftCount(int used) { return "( " + std::to_string(DailyDealPage::kMaxResets - used) + " / 3 )"; }

}  // namespace

void DailyDealPage::Init() {
  const ShopCatalogDB* catalog = ShopCatalog::Current();
  const UserShopData* shop = ShopState();
  if (!catalog || !shop) return;
  for (size_t i = 0; i < dailyDealElements.size(); ++i) {
    DailyDealElement* element = dailyDealElements[i].get();
    const DailyDealData* row = catalog->GetDailyDealDataToItem(shop->dailyItems[i]);
    if (!element || !row) continue;
    element->SetElement(*row, shop->isBought[i], static_cast<int>(i));
    // Subscribes during the first pass only. Init runs again after each re-roll, and a second
    // subscription would make one purchase run the all-bought check twice.
    if (!listening_) buys_.Add(element->OnBuyEvent.Subscribe(this, [this] { CheckAllBought(); }));
  }
  listening_ = true;
}

void DailyDealPage::OnClickResetShop() {
  ChoicePopup* popup = resetPopup.get();
  const UserShopData* shop = ShopState();
  if (!popup || !shop) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  popup->Open(T("popup_reset_shop_items"), T("popup_reset_shop_contents"), LeftCount(shop->dailyDealAdsResetCount) + " ",
              LeftCount(shop->dailyDealCoinResetCount),
              [this, popup] {
                ShowAd();
                popup->Close();
              },
              [this, popup] {
                ResetDailDealCoin();
                popup->Close();
              });
  if (platform::ui::Button* ads = popup->LeftButton()) ads->set_interactable(shop->dailyDealAdsResetCount < kMaxResets);
  if (platform::ui::Button* coins = popup->RightButton()) coins->set_interactable(shop->dailyDealCoinResetCount < kMaxResets);
}

void DailyDealPage::ShowAd() {
  AdManager* ads = AdManager::Instance();
  const UserShopData* shop = ShopState();
  if (!ads || !shop || shop->dailyDealAdsResetCount >= kMaxResets) return;
  // The flag set here is cleared at the end of ResetDailyDealCallback, on success and failure
  // alike, so an early return added there would leave it set.
  ads->set_IsStopAutoPlayAd(true);
  ads->PlayRewardAD(this, [this](CallbackResult result) { ResetDailyDealCallback(result); });
}

void DailyDealPage::ResetDailyDealCallback(CallbackResult result) {
  const UserShopData* shop = ShopState();
  ShopCatalogDB* catalog = ShopCatalog::Current();
  // The limit is checked again because the advertisement ran in between. Reroll stands last in the
  // condition, so nothing is drawn unless all the other checks hold.
  if (result == CallbackResult::SUCCESS && shop && catalog && shop->dailyDealAdsResetCount < kMaxResets && Reroll()) {
    catalog->SetAdsDailyDealResetCount(shop->dailyDealAdsResetCount + 1, true);
    if (AnalyticsManager* log = AnalyticsManager::Instance()) log->ShowRewardAds("daily_deal", std::nullopt, 0);
  } else if (result != CallbackResult::SUCCESS) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, T("popup_missing_hashtag_title"), T("popup_ad_fail_contents"));
  }
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(false);
}

bool DailyDealPage::ResetDailDealCoin() {
  const UserShopData* shop = ShopState();
  ShopCatalogDB* catalog = ShopCatalog::Current();
  if (!shop || !catalog || shop->dailyDealCoinResetCount >= kMaxResets) return false;
  // CanPay comes before Reroll so that a player short of coins keeps the current deals, and Pay
  // comes after it so that a failed re-roll costs nothing.
  if (!ShopPayment::CanPay(WealthType::COIN, RESET_REQUEST_COIN) || !Reroll()) return false;
  catalog->SetCoinDailyDealResetCount(shop->dailyDealCoinResetCount + 1, true);
  ShopPayment::Pay(WealthType::COIN, RESET_REQUEST_COIN);
  return true;
}

bool DailyDealPage::Reroll() {
  ShopCatalogDB* catalog = ShopCatalog::Current();
  if (!catalog || !catalog->ResetUserDailyDealData(true)) return false;
  catalog->ResetSpecialOffer(true);
  Init();
  return true;
}

void DailyDealPage::CheckAllBought() {
  for (const auto& slot : dailyDealElements)
    if (DailyDealElement* element = slot.get(); element && !element->IsBought()) return;
  QuestEvents::CallQuestEvent(QuestGoalType::BUY_DAILYDEAL_ALL, 1);
}

// The copy constructor leaves out buys_ and listening_, so a cloned page subscribes to its own
// slots in its first Init.
void DailyDealPage::RemapReferences(const platform::CloneMap& map) {
  for (auto& slot : dailyDealElements) slot = map.Map(slot.get());
  resetPopup = map.Map(resetPopup.get());
}

}  // namespace brisora
