/*
 * Keeps the free-deal badge in step with the free slot: it hides at start when that slot is bought
 * or there is no user, and otherwise listens for the purchase until it is disabled.
 */
#include "shop/dailydeal/DailyDealFreeIcon.h"

#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/core/GameObject.h"
#include "shop/dailydeal/DailyDealPage.h"

namespace brisora {

void DailyDealFreeIcon::Start() {
  const User* user = User::Instance();
  if (!user || user->userData.userShopData.isBought[DailyDealPage::FREE_ITEM_INDEX]) {
    gameObject()->SetActive(false);
    return;
  }
  buy_ = ShopCatalogDB::OnDailyDealBuyEvent().Subscribe(this, [this](int index) {
    if (index == DailyDealPage::FREE_ITEM_INDEX) gameObject()->SetActive(false);
  });
  isActive = true;
}

void DailyDealFreeIcon::OnDisable() {
  if (!isActive) return;
  buy_ = {};
  isActive = false;
}

}  // namespace brisora
