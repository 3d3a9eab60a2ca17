/*
 * Offers more coins for a watched advertisement. SetButton must come first: it stores the reward
 * and draws the multiple. From there OnClick asks, PopupCallback starts the advertisement on a
 * yes, and ShowAdsCallback pays. Automatic advertisements are held back from the player's answer
 * until the flow ends, and paid_ keeps the bonus to one payment.
 */
#include "minigames/result/MiniGameRewardAds.h"

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/NumberText.h"
#include "minigames/result/MiniGameRewardFly.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace brisora {

namespace {

void StopAutoAds(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = stop;
}

}  // namespace

// Each bound is the running sum of the chances, so 0.65 falls between 0.35 and 0.7 and gives 3. A
// draw of exactly 1 passes all the bounds and gives 2.
int MiniGameRewardAds::MultipleFor(float r) {
  if (r < 0.35f) return 2;
  if (r < 0.7f) return 3;
  if (r < 0.9f) return 4;
  if (r < 1.0f) return 5;
  return 2;
}

std::string MiniGameRewardAds::GetAddCoinText(int coin) { return "(+" + NumberText::Format(coin) + ")"; }

void MiniGameRewardAds::SetButton(int coin_, int crystal_) {
  coin = coin_;
  crystal = crystal_;
  // The multiple is fixed here, before the player decides, so the label shows the same one that is
  // paid.
  multiple = MultipleFor(drawValue ? drawValue() : platform::Random::value());
  if (platform::ui::Label* text = rewardMultipleText.get()) text->set_text("x" + std::to_string(multiple));
  if (platform::ui::Button* button = adsButton.get()) button->gameObject()->SetActive(true);
}

void MiniGameRewardAds::OnClick() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_reset_shop_ads"),
                          LanguageManager::TranslateLanguage("popup_additional_reward_ad"),
                          [this](CallbackResult r) { PopupCallback(r); });
}

void MiniGameRewardAds::PopupCallback(CallbackResult result) {
  StopAutoAds(true);
  AdManager* ads = AdManager::Instance();
  if (result != CallbackResult::YES || !ads || paid_) {
    // No advertisement follows on this path, so the hold set above is released at once.
    StopAutoAds(false);
    return;
  }
  ads->PlayRewardAD(this, [this](CallbackResult r) { ShowAdsCallback(r); });
}

void MiniGameRewardAds::ShowAdsCallback(CallbackResult result) {
  if (result == CallbackResult::SUCCESS && !paid_) {
    paid_ = true;
    // The plain reward was paid with the result, so this adds the difference: 200 coins at x3 give
    // 200 x 2 = 400 more.
    const int extra = coin * (multiple - 1);
    if (User* user = User::Instance()) user->AddCoin(extra);
    MiniGameRewardFly::Fly(WealthType::COIN, transform(), extra);
    if (platform::ui::Button* button = adsButton.get()) button->gameObject()->SetActive(false);
    // The bonus is added behind the number already shown, which stays as it is.
    if (platform::ui::Label* text = coinText.get()) text->set_text(text->text() + GetAddCoinText(extra));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
      analytics->ShowRewardAds("minigame", std::nullopt, std::nullopt, std::nullopt, std::string("cat_match3"), multiple);
  }
  // This runs for a failed or cancelled advertisement too; otherwise the automatic ones would stay
  // stopped.
  StopAutoAds(false);
}

}  // namespace brisora
