/*
 * Sells one item for coins. A tap opens a yes/no popup and shows the coin canvas, and BuyCallback
 * buys on a yes and hides the canvas again on either answer. Buy checks the balance, opens the
 * item popup, hides the offer, takes the coins and grants the item, in that order, before it
 * raises OnBuyEvent.
 */
#include "avatar/custom/CharacterCoinPartButton.h"

#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/display/UIManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

// Expects an item already chosen with ForSale, as the coin row does; the price is shown, and later
// charged, as it comes.
void CharacterCoinPartButton::SetItem(const ItemData& data) {
  currenyItemData = data;
  if (auto* icon = itemIcon.get()) icon->set_sprite(ItemIconCache::GetPartsIcon(data.itemCode, data.ItemType()));
  if (auto* price = priceText.get()) price->set_text(std::to_string(data.customizingScenePrice));
}

// Without a CustomManager or a canvas this does nothing, so the purchase does not depend on the
// canvas being there.
void CharacterCoinPartButton::ShowCoinCanvas(bool shown) {
  CustomManager* custom = CustomManager::Instance();
  if (platform::GameObject* coins = custom ? custom->CoinCanvas() : nullptr) coins->SetActive(shown);
}

void CharacterCoinPartButton::OnClick() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_purchase_title"),
                          LanguageManager::TranslateLanguage("popup_purchase_contents"),
                          [this](CallbackResult r) { BuyCallback(r); });
  ShowCoinCanvas(true);
}

void CharacterCoinPartButton::BuyCallback(CallbackResult result) {
  if (result == CallbackResult::YES) Buy();
  // Runs after Buy, so the canvas stays up during the purchase and is hidden even when Buy returns
  // early.
  ShowCoinCanvas(false);
}

void CharacterCoinPartButton::Buy() {
  User* user = User::Instance();
  if (!user || !user->itemInventory) return;
  // A copy, so that calls below which put another item on this button cannot change what is
  // charged, granted and logged.
  const ItemData item = currenyItemData;
  const int price = item.customizingScenePrice;
  // A balance equal to the price is enough: 500 coins buy an item priced 500. The check comes
  // before the first change, so a refusal leaves the offer visible and the coins untouched.
  if (user->userData.coin < price) {
    PopUpManager::ShowPopUp(PopUpType::WORLD_WORNING, LanguageManager::TranslateLanguage("shop_currency_scarcity_title"),
                            LanguageManager::TranslateLanguage("shop_coin_scarcity_contents"));
    return;
  }
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (analytics) analytics->LogSpendCoinTry(item.itemCode, 0, item.priceValue);
  if (UIManager* ui = UIManager::Instance(); ui && ui->GetItemUIPopup()) ui->GetItemUIPopup()->Open(item);
  gameObject()->SetActive(false);
  user->AddCoin(-price);
  user->itemInventory->GetItem(item.itemCode, 1, true);
  if (analytics) {
    analytics->LogSpendCoinSuccess(item.itemCode, 0, item.priceValue);
    analytics->EventLog("result_custom_shop", "item_id", item.itemCode);
  }
  // Raised last, so listeners run after the coins have been taken and the item requested from the
  // inventory.
  OnBuyEvent.Invoke();
}

CharacterCoinPartButton* CharacterCoinPartButton::Build(platform::GameObject* parent, size_t index, platform::Vector2 cell) {
  using K = UiKit;
  platform::ui::Button* button = K::Button("coinPartButton" + std::to_string(index), parent, {cell}, UiPalette::kButton);
  platform::GameObject* go = button->gameObject();
  auto* offer = go->AddComponent<CharacterCoinPartButton>();
  offer->itemIcon = K::Picture("itemIcon", go, {{140, 140}, {0, 12}}, platform::Color::White());
  offer->itemIcon->set_preserveAspect(true);
  K::Icon("coinIcon", go, {{36, 36}, {-cell.x / 2 + 26, -cell.y / 2 + 22}}, "icon_coin");
  offer->priceText = K::Text("priceText", go, {{cell.x - 50, 40}, {20, -cell.y / 2 + 22}}, {.size = 30});
  button->onClick.Add(offer, [offer] { offer->OnClick(); });
  go->SetActive(false);
  return offer;
}

}  // namespace brisora
