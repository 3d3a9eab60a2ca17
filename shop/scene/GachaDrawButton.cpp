/*
 * Sells a draw in one click: looks up the price, refuses if it cannot be paid, opens the result
 * screen, starts the draw, then takes the crystals and refreshes their counter.
 */
#include "shop/scene/GachaDrawButton.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "records/shop/GachaBoxType.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaResult.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

int GachaDrawButton::Price() const {
  const ShopProductData* row = ShopProductDataContainer::GetShopProductData(product);
  if (!row || row->productType != "GachaBox") return -1;
  // Any count other than 1 pays the price for ten, matching OnClick, which calls Show10 in the
  // same cases.
  return draws == 1 ? row->priceValue : row->priceValue10ea;
}

bool GachaDrawButton::OnClick() {
  User* user = User::Instance();
  GachaResult* result = gachaResult.get();
  const int price = Price();
  // The active result screen acts as the lock: a second click does nothing until it closes.
  if (!user || !result || price < 0 || result->gameObject()->activeSelf()) return false;
  // A balance equal to the price is enough: 300 crystals pay for a price of 300 and leave 0.
  if (user->userData.crystal < price) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("shop_currency_scarcity_title"),
                            LanguageManager::TranslateLanguage("shop_crystal_scarcity_contents"));
    return false;
  }
  result->gameObject()->SetActive(true);
  if (GachaEffect* effect = result->GetGachaEffect()) effect->SetBox(GachaBoxType::GACHA);
  if (draws == 1) result->Show1(product);
  else result->Show10(product);
  user->AddCrystal(-price);
  if (WealthUIManager* display = WealthUIManager::Instance()) display->ForceUpdateWealthPanel(WealthType::CRYSTAL);
  return true;
}

void GachaDrawButton::RemapReferences(const platform::CloneMap& map) { gachaResult = map.Map(gachaResult.get()); }

}  // namespace brisora
