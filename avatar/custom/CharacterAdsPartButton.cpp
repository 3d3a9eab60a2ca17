/*
 * Runs one advertisement offer from display to unlock. SetItem shows the item with its watched and
 * needed counts, a tap goes through ShowAds to a yes/no popup, Show starts the rewarded
 * advertisement, and AdsCallback counts a success. Once the count reaches maxAdsCount, the stored
 * count is removed, listeners are told and the item is granted. The watched count is held both
 * here and in the user's ItemAdsInventory.
 */
#include "avatar/custom/CharacterAdsPartButton.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/display/UIManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
ItemAdsInventory* AdsStore() {
  User* user = User::Instance();
  return user ? user->itemAdsInventory : nullptr;
}
void StopAutoAds(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = stop;
}
}  // namespace

// Rarity 4 reads kAds[3], so it needs 2. For rarity 0 the previous value comes back, which makes
// SetMaxAdsCount leave maxAdsCount as it was.
int CharacterAdsPartButton::AdsFor(int rarity, int previous) {
  static constexpr int kAds[] = {1, 1, 2, 2, 3};
  return rarity >= 1 && rarity <= 5 ? kAds[rarity - 1] : previous;
}

void CharacterAdsPartButton::SetItem(const ItemData& data) {
  if (data.itemCode == 0) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Stored before the ownership test, so CurrentData reports this item even if the button is then
  // hidden.
  currentData = data;
  if (CharacterPartButtonContainer::OwnedCount(data.itemCode) >= 1) {
    gameObject()->SetActive(false);
    return;
  }
  if (auto* icon = partImage.get()) icon->set_sprite(ItemIconCache::GetPartsIcon(data.itemCode, data.ItemType()));
  SetMaxAdsCount(data.rarity);
  // Progress comes from the user's inventory, so an offer shown again continues at its earlier
  // count; without an inventory it starts at 0.
  const ItemAdsInventory* store = AdsStore();
  nowAdsCount = store ? store->GetAdsShowCount(data.itemCode) : 0;
  ShowCount();
}

void CharacterAdsPartButton::ShowCount() {
  if (auto* label = adsText.get()) label->set_text(std::to_string(nowAdsCount) + "/" + std::to_string(maxAdsCount));
}

void CharacterAdsPartButton::ShowAds() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_ad_reward_item_title"),
                          LanguageManager::TranslateLanguage("popup_ad_reward_item_contents"),
                          [this](CallbackResult r) { Show(r); });
}

void CharacterAdsPartButton::Show(CallbackResult result) {
  AdManager* ads = AdManager::Instance();
  // Leaving before the stop flag is set matters, because only AdsCallback clears it again.
  if (result != CallbackResult::YES || !ads) return;
  StopAutoAds(true);
  ads->PlayRewardAD(this, [this](CallbackResult r) { AdsCallback(r); });
}

void CharacterAdsPartButton::AdsCallback(CallbackResult result) {
  // Cleared before the result is looked at, so a failed or cancelled advertisement does not leave
  // the flag set.
  StopAutoAds(false);
  if (result != CallbackResult::SUCCESS) return;
  const int code = currentData.itemCode;
  ++nowAdsCount;
  if (ItemAdsInventory* store = AdsStore()) store->AddShowAds(code);
  ShowCount();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ShowRewardAds("customize_ads", {}, {}, code);
  // At rarity 5 with one view stored, maxAdsCount is 3: the first success makes the count 2 and
  // ends here, the next makes it 3 and goes on to the unlock.
  if (nowAdsCount != maxAdsCount) return;
  User* user = User::Instance();
  if (ItemAdsInventory* store = AdsStore()) store->RemoveKey(code);
  // Copied before the event, since a listener that calls SetItem on this button would replace
  // currentData while the popup still needs the unlocked item.
  const ItemData unlocked = currentData;
  OnAllShowEvent.Invoke();
  if (UIManager* ui = UIManager::Instance(); ui && ui->GetItemUIPopup()) ui->GetItemUIPopup()->Open(unlocked);
  if (user && user->itemInventory) user->itemInventory->GetItem(code, 1, true);
}

CharacterAdsPartButton* CharacterAdsPartButton::Build(platform::GameObject* parent, int index, platform::Vector2 cell) {
  using K = UiKit;
  platform::ui::Button* button = K::Button("adsPartButton" + std::to_string(index), parent, {cell}, UiPalette::kButtonLink);
  platform::GameObject* go = button->gameObject();
  auto* offer = go->AddComponent<CharacterAdsPartButton>();
  offer->partImage = K::Picture("partImage", go, {{140, 140}, {0, 12}}, platform::Color::White());
  offer->partImage->set_preserveAspect(true);
  offer->adsText = K::Text("adsText", go, {{cell.x, 40}, {0, -cell.y / 2 + 22}}, {.size = 30, .color = UiPalette::kCaptionLight});
  button->onClick.Add(offer, [offer] { offer->ShowAds(); });
  // Starts hidden; SetItem activates it when there is an offer to show.
  go->SetActive(false);
  return offer;
}

}  // namespace brisora
