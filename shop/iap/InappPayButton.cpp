/*
 * Shows a placeholder price first and replaces it only when the wrapper can give one; SetPriceText
 * can be called again later to fill it in.
 */
#include "shop/iap/InappPayButton.h"

#include "shop/iap/CrystalBuyButton.h"
#include "shop/iap/IAP.h"

namespace brisora {

void InappPayButton::Init(const std::string& id) {
  productId = id;
  if (platform::ui::Label* price = priceText.get()) price->set_text(CrystalBuyButton::kNoPrice);
  SetPriceText();
}

void InappPayButton::SetPriceText() {
  const IAP* iap = IAP::instance();
  if (auto text = iap ? iap->PriceText(productId) : std::nullopt; text && priceText.get()) priceText->set_text(*text);
}

}  // namespace brisora
