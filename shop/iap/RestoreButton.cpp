/*
 * Applies a restore's answer: only success sets the mode, but either answer ends the purchase
 * state and drops the wrapper's stored action.
 */
#include "shop/iap/RestoreButton.h"

#include "shop/iap/IAP.h"
#include "shop/iap/NoAdsModule.h"
#include "shop/iap/StorePurchase.h"

namespace brisora {

void RestoreButton::RestoreCallback(bool isSuccess) {
  if (isSuccess) NoAdsModule::SetNoAds();
  StorePurchase::End();
  if (IAP* iap = IAP::instance()) iap->restoreSuccessAction = nullptr;
}

}  // namespace brisora
