/*
 * Sets up one banner according to its type. A premium banner is shown as soon as the catalogue has
 * its product, while the welcome banner stays hidden until the network time has arrived and lies
 * before the end of its window. Both then go through SetPage, which writes the texts and keeps the
 * product that the info button passes on.
 */
#include "shop/package/FeaturedOfferPage.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "lobby/offers/BeginnerPackageManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "shop/package/PackageShopInfoPage.h"

namespace brisora {

bool FeaturedOfferPage::InTutorial() {
  const User* user = User::Instance();
  return user && user->userData.hasTutorial;
}

void FeaturedOfferPage::Start() {
  // A Random banner is left as it is in the scene.
  if (specialOfferType == SpecialOfferType::Premium) InitPremiumPackage();
  else if (specialOfferType == SpecialOfferType::Fixed) InitBeginnerPackage();
}

void FeaturedOfferPage::InitPremiumPackage() {
  const ShopProductData* product = ShopProductDataContainer::GetSpecialOfferToIndex(specialOfferId);
  gameObject()->SetActive(product != nullptr);
  if (product) SetPage(*product);
}

void FeaturedOfferPage::InitBeginnerPackage() {
  const ShopProductData* product = ShopProductDataContainer::GetSpecialOfferToIndex(specialOfferId);
  gameObject()->SetActive(false);
  if (!product) return;
  // Kept now because the time callback brings only the time, not the product.
  targetShopProductData = *product;
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  const platform::data::DateTime end = BeginnerPackageManager::WindowEnd();
  // With one second left the banner is shown; at the exact end the difference is 0 and it is
  // hidden.
  time->GetNetTime(this, [this, end](platform::data::DateTime now) { CanFixedOfferCallback(end.SecondsSince(now) > 0); });
}

void FeaturedOfferPage::CanFixedOfferCallback(bool isActive) {
  gameObject()->SetActive(isActive);
  if (isActive && targetShopProductData) SetPage(*targetShopProductData);
}

void FeaturedOfferPage::SetPage(const ShopProductData& product) {
  // This can hide a banner that CanFixedOfferCallback has just shown. During the tutorial a bought
  // package stays visible.
  if (specialOfferType == SpecialOfferType::Fixed && !InTutorial() && ShopProductDataContainer::IsBuySpecialOffer(product.product)) {
    gameObject()->SetActive(false);
    return;
  }
  targetShopProductData = product;
  if (platform::ui::Label* l = productName.get())
    l->set_text(LanguageManager::TranslateLanguage("product_name_" + std::to_string(product.product)));
  if (platform::ui::Label* l = timeText.get()) l->set_text(PackageShopInfoPage::EndText(product));
}

void FeaturedOfferPage::OnShowInfoPage() {
  if (targetShopProductData && onShowInfo) onShowInfo(*targetShopProductData);
}

void FeaturedOfferPage::RemapReferences(const platform::CloneMap& map) {
  productName = map.Map(productName.get());
  timeText = map.Map(timeText.get());
}

}  // namespace brisora
