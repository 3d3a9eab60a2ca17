/*
 * Fills the try-on page from one offer: SetPackage stores a copy, looks up its item codes and
 * names the page, then spreads the codes over the fixed row of buttons. Buying only passes the
 * stored offer to the buyOffer callback.
 */
#include "shop/package/FeaturedOfferInfoPage.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/FeaturedOfferGetter.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "shop/package/FeaturedOfferItemButton.h"

namespace brisora {

void FeaturedOfferInfoPage::SetPackage(const ShopProductData& product) {
  targetProduct = product;
  packageItems = FeaturedOfferGetter::ItemsOf(product);
  if (platform::ui::Label* l = packageNameText.get())
    l->set_text(LanguageManager::TranslateLanguage("product_name_" + std::to_string(product.product)));
  InitOfferItemButton();
}

void FeaturedOfferInfoPage::InitOfferItemButton() {
  for (size_t i = 0; i < offerItemButtons.size(); ++i) {
    FeaturedOfferItemButton* button = offerItemButtons[i].get();
    if (!button) continue;
    // A button is shown only if it has a code and the catalogue knows it: with 3 items and 5
    // buttons, the last two are hidden. An unknown code hides its own button, and later items do
    // not move up.
    const bool shown = i < packageItems.size() && button->SetItem(packageItems[i]);
    button->gameObject()->SetActive(shown);
    if (shown) button->SetTargetCharacter(shopPriviewCharacter.get());
  }
}

void FeaturedOfferInfoPage::BuySpecialOffer() {
  if (targetProduct && buyOffer) buyOffer(*targetProduct);
}

void FeaturedOfferInfoPage::RemapReferences(const platform::CloneMap& map) {
  packageNameText = map.Map(packageNameText.get());
  for (auto& slot : offerItemButtons) slot = map.Map(slot.get());
  shopPriviewCharacter = map.Map(shopPriviewCharacter.get());
}

}  // namespace brisora
