/*
 * Sells one crystal pack for real money. Init fills the labels from the catalogue and the store,
 * OnClick hands the purchase to StorePurchase, and the store's answer comes back through
 * ClearToBuy or FailToBuy. The catalogue row only feeds the count label, while the crystals
 * granted are looked up from the delivered product.
 */
#include "shop/iap/CrystalBuyButton.h"

#include <cmath>
#include <string>

#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/iap/IAP.h"
#include "shop/iap/StorePurchase.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

void CrystalBuyButton::Init() {
  // The placeholder goes in first because SetPriceText leaves the label alone when the store has
  // no price to give.
  if (platform::ui::Label* price = priceText.get()) price->set_text(kNoPrice);
  const ShopCatalogDB* catalog = ShopCatalog::Current();
  if (catalog && index >= 0 && static_cast<size_t>(index) < catalog->crystalPackData.size())
    crystalPackData = catalog->crystalPackData[static_cast<size_t>(index)];
  if (platform::ui::Label* count = countText.get(); count && crystalPackData)
    count->set_text(std::to_string(crystalPackData->count));
  SetPriceText();
}

void CrystalBuyButton::SetPriceText() {
  const IAP* iap = IAP::instance();
  if (!iap) return;
  if (auto text = iap->PriceText(shopInfo.ProductID); text && priceText.get()) priceText->set_text(*text);
}

void CrystalBuyButton::OnClick() {
  StorePurchase::Begin(
      shopInfo, this, [this](const platform::store::PurchaseEvent& e) { ClearToBuy(e); }, [this] { FailToBuy(); });
}

void CrystalBuyButton::ClearToBuy(const platform::store::PurchaseEvent& event) {
  const IAP* iap = IAP::instance();
  // The amount follows the product id in the event, through the product list of IAP, and is 0
  // without an IAP instance or for a product that is not a crystal pack.
  const int count = iap ? iap->CrystalsOf(event.product.definition.id) : 0;
  if (User* user = User::Instance(); user && count > 0) {
    user->AddCrystal(count);
    // The root is cut to an int, so 500 crystals give 22.
    const int n = static_cast<int>(std::sqrt(static_cast<double>(count)));
    const platform::Vector3 at = transform().position();
    if (WealthUIManager* display = WealthUIManager::Instance())
      display->GetCrystal({at.x, at.y}, TransformViewType::SCREEN, n, n, false);
  }
  StorePurchase::End();
}

void CrystalBuyButton::FailToBuy() { StorePurchase::Failed("shop_fail_buy_crystal"); }

void CrystalBuyButton::RemapReferences(const platform::CloneMap& map) {
  priceText = map.Map(priceText.get());
  countText = map.Map(countText.get());
}

}  // namespace brisora
