/*
 * Offers the advertisement-free product, or hides the offer at start when the user record already
 * has it. A tap goes through StorePurchase, which calls back ClearToBuy or FailToBuy, and both of
 * them must end the purchase. On success the crystals are added, the wealth display is told, the
 * mode is set and saved, and the offer goes away.
 */
#include "shop/iap/NoAdsBuyButton.h"

#include <cmath>
#include <string>

#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/iap/CrystalBuyButton.h"
#include "shop/iap/IAP.h"
#include "shop/iap/NoAdsModule.h"
#include "shop/iap/StorePurchase.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

void NoAdsBuyButton::Start() {
  const User* user = User::Instance();
  if (user && user->userData.isNoAds) {
    if (platform::GameObject* offer = parentObject.get()) offer->SetActive(false);
    return;
  }
  InitButton();
}

void NoAdsBuyButton::InitButton() {
  if (platform::ui::Label* price = priceText.get()) price->set_text(CrystalBuyButton::kNoPrice);
  const IAP* iap = IAP::instance();
  const platform::store::Product* product = iap ? iap->GetProduct(IAP::kNoAdsProduct) : nullptr;
  // Without the product the placeholder stays and the struck-out label is left as it is.
  if (!product) return;
  if (auto text = iap->PriceText(IAP::kNoAdsProduct); text && priceText.get()) priceText->set_text(*text);
  // Rounded to whole units: a price of 3.99 gives 19.95, shown as "20".
  if (platform::ui::Label* struck = notPriceText.get())
    struck->set_text(std::to_string(static_cast<long long>(std::llround(product->metadata.localizedPrice * kStruckPriceTimes))));
}

void NoAdsBuyButton::OnBuy() {
  // Passing this as the owner keeps the callbacks from running on a destroyed button.
  StorePurchase::Begin(
      noAdsInfo, this, [this](const platform::store::PurchaseEvent& e) { ClearToBuy(e); }, [this] { FailToBuy(); });
}

void NoAdsBuyButton::ClearToBuy(const platform::store::PurchaseEvent&) {
  if (User* user = User::Instance()) user->AddCrystal(IAP::kNoAdsCrystals);
  const platform::Vector3 at = transform().position();
  if (WealthUIManager* display = WealthUIManager::Instance())
    display->GetCrystal({at.x, at.y}, TransformViewType::SCREEN, kIcons, kIconValue, false);
  NoAdsModule::SetNoAds();
  StorePurchase::End();
  if (platform::GameObject* offer = parentObject.get()) offer->SetActive(false);
}

void NoAdsBuyButton::FailToBuy() { StorePurchase::Failed("shop_fail_buy"); }

void NoAdsBuyButton::RemapReferences(const platform::CloneMap& map) {
  priceText = map.Map(priceText.get());
  notPriceText = map.Map(notPriceText.get());
  parentObject = map.Map(parentObject.get());
}

}  // namespace brisora
