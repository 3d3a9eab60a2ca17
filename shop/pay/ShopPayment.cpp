/*
 * Reads, tests and changes the player's coin and crystal balances for shop purchases.
 */
#include "shop/pay/ShopPayment.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

// Any other text, such as "IAP", gives no value, as it names no balance kept here.
std::optional<WealthType> ShopPayment::PriceType(std::string_view text) {
  if (text == "COIN") return WealthType::COIN;
  if (text == "CRYSTAL") return WealthType::CRYSTAL;
  return std::nullopt;
}

int ShopPayment::Balance(WealthType type) {
  const User* user = User::Instance();
  if (!user) return 0;
  if (type == WealthType::COIN) return user->userData.coin;
  if (type == WealthType::CRYSTAL) return user->userData.crystal;
  return 0;
}

// The user is tested separately because Balance gives 0 without one, which would let a price of 0
// pass. A false result has already been explained by a pop-up.
bool ShopPayment::CanPay(WealthType type, int price) {
  if (User::Instance() && Balance(type) >= price) return true;
  const char* contents = type == WealthType::COIN ? "shop_coin_scarcity_contents" : "shop_crystal_scarcity_contents";
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("shop_currency_scarcity_title"),
                          LanguageManager::TranslateLanguage(contents));
  return false;
}

// Does not test the balance, so call CanPay first. A price of 0 returns without refreshing the
// display.
void ShopPayment::Pay(WealthType type, int price) {
  User* user = User::Instance();
  if (!user || price == 0) return;
  if (type == WealthType::COIN) user->AddCoin(-price);
  else if (type == WealthType::CRYSTAL) user->AddCrystal(-price);
  else return;
  if (WealthUIManager* display = WealthUIManager::Instance()) display->ForceUpdateWealthPanel(type);
}

}  // namespace brisora
