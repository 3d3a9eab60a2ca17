/*
 * Sells one coin pack of the catalogue for crystals. Init copies the pack chosen by index into
 * coinPackData, and without it both OnClick and Buy do nothing. OnClick either warns through
 * OpenCrystal or fills and opens the shared confirmation popup, whose yes answer runs Buy.
 */
#include "shop/iap/CoinBuyButton.h"

#include <cmath>
#include <string>

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "shop/iap/CurrencyBuyPopup.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

namespace {
std::string T(std::string_view key) { return LanguageManager::TranslateLanguage(key); }
}  // namespace

void CoinBuyButton::Init() {
  const ShopCatalogDB* catalog = ShopCatalog::Current();
  // A missing catalogue or an index outside it leaves coinPackData empty and the labels as the
  // scene set them.
  if (!catalog || index < 0 || static_cast<size_t>(index) >= catalog->coinPackData.size()) return;
  coinPackData = catalog->coinPackData[static_cast<size_t>(index)];
  if (platform::ui::Label* price = priceText.get()) price->set_text(std::to_string(coinPackData->price));
  if (platform::ui::Label* count = countText.get()) count->set_text(std::to_string(coinPackData->count));
}

void CoinBuyButton::OnClick() {
  const User* user = User::Instance();
  if (!user || !coinPackData) return;
  if (user->userData.crystal < coinPackData->price) return OpenCrystal();
  CurrencyBuyPopup* popup = currencyBuyPopup.get();
  if (!popup) return;
  const platform::ui::Image* picture = currencyImage.get();
  popup->SetCurrencyImage(picture ? picture->sprite() : nullptr, coinPackData->count);
  popup->Open(T("popup_purchase_title"), T("popup_purchase_contents"), std::to_string(coinPackData->price), T("word_no"),
              platform::Owned(this, [this, popup] {
                // The popup closes whatever Buy returns, so a refused payment leaves only the
                // warning from OpenCrystal.
                Buy();
                popup->Close();
              }),
              [popup] { popup->Close(); });
}

void CoinBuyButton::OpenCrystal() {
  PopUpManager::ShowPopUp(PopUpType::WORNING, T("shop_currency_scarcity_title"), T("shop_crystal_scarcity_contents"),
                          [] { PopUpManager::ClosePopUp(PopUpType::WORNING); });
}

bool CoinBuyButton::Buy() {
  User* user = User::Instance();
  if (!user || !coinPackData) return false;
  // The balance may have changed while the confirmation was open, so the test in OnClick is not
  // enough to pay on.
  if (user->userData.crystal < coinPackData->price) {
    OpenCrystal();
    return false;
  }
  user->AddCoin(coinPackData->count);
  user->AddCrystal(-coinPackData->price);
  // The division by 10 is a whole-number one and the root is cut to an int: 1000 coins give
  // sqrt(100) = 10, 500 give sqrt(50) = 7, and fewer than 10 coins give 0.
  const int n = static_cast<int>(std::sqrt(static_cast<double>(coinPackData->count / 10)));
  if (WealthUIManager* display = WealthUIManager::Instance()) {
    const platform::Vector3 at = transform().position();
    display->GetCoin({at.x, at.y}, TransformViewType::SCREEN, n, n, false);
    // GetCoin deals with the coins only, so the crystals just spent need their own panel update.
    display->ForceUpdateWealthPanel(WealthType::CRYSTAL);
  }
  return true;
}

void CoinBuyButton::RemapReferences(const platform::CloneMap& map) {
  currencyImage = map.Map(currencyImage.get());
  priceText = map.Map(priceText.get());
  countText = map.Map(countText.get());
  currencyBuyPopup = map.Map(currencyBuyPopup.get());
}

}  // namespace brisora
