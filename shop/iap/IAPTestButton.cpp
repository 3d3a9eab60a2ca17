/*
 * Buys the configured product straight through the wrapper, without the panel and flags of
 * StorePurchase.
 */
#include "shop/iap/IAPTestButton.h"

#ifdef BRISORA_DEVELOPER

#include "platform/core/Log.h"
#include "shop/iap/IAP.h"

namespace brisora {

void IAPTestButton::OnClick() {
  IAP* iap = IAP::instance();
  if (!iap) {
    platform::Log::Warning("IAPTestButton: no purchase wrapper in the scene");
    return;
  }
  // Copied so the callbacks can log it later without touching the button.
  const std::string id = product.ProductID;
  iap->BuyProduct(
      product, [id](const platform::store::PurchaseEvent&) { platform::Log::Info(id + "CLEAR "); },
      [id] { platform::Log::Info(id + "FAIL "); });
}

}  // namespace brisora

#endif
