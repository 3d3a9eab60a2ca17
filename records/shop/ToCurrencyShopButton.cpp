/*
 * Turns a tap into a scene change, with its lock kept in ShopEntry.
 */
#include "records/shop/ToCurrencyShopButton.h"

#include "records/shop/ShopEntry.h"

namespace brisora {

void ToCurrencyShopButton::SetLock(bool isLock) { ShopEntry::SetLock(isLock); }
bool ToCurrencyShopButton::IsLock() { return ShopEntry::IsLock(); }

void ToCurrencyShopButton::OnMoveCurrencyShop() {
  if (IsLock() || !moveScene) return;
  // Recorded before the move, so the request is in place when the shop loads.
  ShopEntry::SetToCurrentShop(currencyType);
  moveScene("Shop");
}

}  // namespace brisora
