/*
 * Runs one store purchase at a time, with isPaying on the wrapper as the lock. Begin sets the
 * lock, stops automatic advertisements and raises the panel before asking the store; End undoes
 * all three. While the button lives, its own callbacks are responsible for reaching End or Failed.
 */
#include "shop/iap/StorePurchase.h"

#include <utility>

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"

namespace brisora {

namespace {

void StopAutoAds(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(stop);
}

}  // namespace

bool StorePurchase::Begin(const ShopInfo& info, platform::Owner button, IAP::Success success, IAP::Fail fail) {
  IAP* iap = IAP::instance();
  if (!iap || iap->isPaying) return false;
  iap->isPaying = true;
  StopAutoAds(true);
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK, kBlockText);
  // The button may be gone when the store answers, so its callback runs only while it is alive;
  // otherwise the product is granted by id and the purchase is ended here.
  auto onSuccess = [button, success = std::move(success)](const platform::store::PurchaseEvent& e) {
    if (button.alive()) return success(e);
    if (IAP* wrapper = IAP::instance()) wrapper->GrantByProductId(e.product.definition.id);
    End();
  };
  auto onFail = [button, fail = std::move(fail)] {
    if (button.alive()) return fail();
    End();
  };
  iap->BuyProduct(info, std::move(onSuccess), std::move(onFail));
  return true;
}

void StorePurchase::End() {
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  StopAutoAds(false);
  if (IAP* iap = IAP::instance()) iap->isPaying = false;
}

void StorePurchase::Failed(std::string_view contentsKey) {
  End();
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("word_cancel"),
                          LanguageManager::TranslateLanguage(contentsKey));
}

}  // namespace brisora
