/*
 * Shows one deal and carries out its purchase. SetElement stores the deal and redraws the slot
 * from it; OnClick opens the confirmation, whose callback runs Buy. Buy finishes its checks before
 * it changes anything, then hands over the goods through Grant, records the sale and takes the
 * price. OnBuyEvent fires after all of that, so its listeners find the slot sold and the payment
 * made.
 */
#include "shop/dailydeal/DailyDealElement.h"

#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/display/UIManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "shop/dailydeal/DailyDealPopup.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/pay/ShopPayment.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

namespace {

using PriceType = DailyDealData::DailyDealPriceType;


// COIN or CRYSTAL for a priced deal, none for a free one; false for a price text of no kind.
bool PriceOf(const DailyDealData& data, std::optional<WealthType>& out) {
  // Both a free deal and an unknown price type leave out empty, so the caller must test the return
  // value first; only after true does empty mean free.
  if (data.priceType == "FREE") {
    out.reset();
    return true;
  }
  out = ShopPayment::PriceType(data.priceType);
  return out.has_value();
}

void PlayEffect(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
}

}  // namespace

// Copies the references and the index only. The deal, its type, the bought flag and the listeners
// of OnBuyEvent start from their defaults, so a copy needs its own SetElement.
DailyDealElement::DailyDealElement(const DailyDealElement& o)
    : Behaviour(o), itemIcon(o.itemIcon), buybutton(o.buybutton), boughtObject(o.boughtObject), priceText(o.priceText),
      countText(o.countText), dailyDealPopup(o.dailyDealPopup), index(o.index) {}

void DailyDealElement::SetElement(const DailyDealData& data, bool bought, int slot) {
  dailyDealData = data;
  isBought = bought;
  index = slot;
  // Must be set before the texts: SetCountText picks its wording and visibility by this type, as
  // SetPriceText picks its mark by the stored deal's priceType. Crystals are tested before coins,
  // and what is neither counts as an item.
  dailyDealType = data.IsCrystalItem() ? DailyDealType::CRYSTAL : data.IsCoinItem() ? DailyDealType::COIN : DailyDealType::ITEM;
  if (GachaItemIcon* icon = itemIcon.get()) {
    icon->gameObject()->SetActive(dailyDealType == DailyDealType::ITEM);
    if (dailyDealType == DailyDealType::ITEM) icon->SetIcon(ItemDataContainer::GetItemData(data.item));
  }
  SetPriceText(data.priceValue);
  SetCountText(data.itemAmount);
  SetElementState();
}

void DailyDealElement::SetPriceText(int price) {
  platform::ui::Label* label = priceText.get();
  if (!label) return;
  // Zero or less is shown as free, without a currency mark.
  if (price <= 0) {
    label->set_text("FREE");
    return;
  }
  const char* mark = dailyDealData.priceType == "CRYSTAL" ? "<color=#3a7bd5>◆</color> " : "<color=#d59a1a>●</color> ";
  label->set_text(mark + std::to_string(price));
}

void DailyDealElement::SetCountText(int count) {
  platform::ui::Label* label = countText.get();
  if (!label) return;
  // An item slot hides its count; the text set below then stays out of sight.
  label->gameObject()->SetActive(dailyDealType != DailyDealType::ITEM);
  const char* what = dailyDealType == DailyDealType::COIN ? " coins" : " crystals";
  label->set_text(std::to_string(count) + what);
}

void DailyDealElement::SetElementState() {
  if (platform::GameObject* marker = boughtObject.get()) marker->SetActive(isBought);
  if (platform::ui::Button* button = buybutton.get()) button->set_interactable(!isBought);
}

void DailyDealElement::OnClick() {
  DailyDealPopup* popup = dailyDealPopup.get();
  if (!popup || isBought) return;
  // Nothing is bought yet. The popup is given a copy of the call to make on yes, and Buy tests
  // isBought again because the slot may have changed since the tap.
  popup->Open(dailyDealData, platform::Owned(this, [this] { Buy(); }));
}

bool DailyDealElement::Buy() {
  PlayEffect(SoundName::Click);
  std::optional<WealthType> priceType;
  if (isBought || !PriceOf(dailyDealData, priceType)) return false;
  // A free deal has no price type and skips the balance test. For the others this comes before
  // Grant, so a balance that is too small leaves everything as it was.
  if (priceType && !ShopPayment::CanPay(*priceType, dailyDealData.priceValue)) return false;
  AnalyticsManager* log = AnalyticsManager::Instance();
  const bool crystal = priceType == WealthType::CRYSTAL;
  const int item = dailyDealData.item, price = dailyDealData.priceValue;
  if (log) crystal ? log->LogSpendCrystalTry(item, price, 0) : log->LogSpendCoinTry(item, 0, price);
  Grant();
  // Set before the display is refreshed, since SetElementState reads it, and before OnBuyEvent, so
  // a second Buy from a listener returns false.
  isBought = true;
  if (ShopCatalogDB* catalog = ShopCatalog::Current()) catalog->SetIsBoughtDailyDeal(index, true);
  SetElementState();
  // Only free deals count towards this quest goal; priced ones go on to the payment below.
  if (!priceType) QuestEvents::CallQuestEvent(QuestGoalType::BUY_DAILYDEAL_FREE, 1);
  if (priceType) ShopPayment::Pay(*priceType, price);
  if (log) log->EventResultDailyDeal(item);
  PlayEffect(SoundName::Lobby_ItemMount);
  OnBuyEvent.Invoke();
  if (log) crystal ? log->LogSpendCrystalSuccess(item, price, 0) : log->LogSpendCoinSuccess(item, 0, price);
  return true;
}

// Hands over the goods according to dailyDealType. The balance changes through User, while the
// display calls only animate the gain and are skipped when there is no display.
void DailyDealElement::Grant() {
  User* user = User::Instance();
  if (!user) return;
  const int amount = dailyDealData.itemAmount;
  WealthUIManager* display = WealthUIManager::Instance();
  const platform::Vector3 at = transform().position();
  const platform::Vector2 from{at.x, at.y};
  switch (dailyDealType) {
    case DailyDealType::COIN:
      user->AddCoin(amount);
      // Whole icons only: 120 coins give 120 / 50 = 2 icons of 50 each, though the user gets all
      // 120. Below 50 the division gives 0 and no icon flies.
      if (display && amount / kCoinsPerIcon > 0)
        display->GetCoin(from, TransformViewType::SCREEN, amount / kCoinsPerIcon, kCoinsPerIcon, true);
      break;
    case DailyDealType::CRYSTAL:
      user->AddCrystal(amount);
      // Crystals fly one per icon, so the amount is also the number of icons.
      if (display && amount > 0) display->GetCrystal(from, TransformViewType::SCREEN, amount, 1, true);
      break;
    case DailyDealType::ITEM: {
      const ItemData* data = ItemDataContainer::GetItemData(dailyDealData.item);
      if (!data || !user->itemInventory) break;
      user->itemInventory->GetItem(data->itemCode, 1, true);
      UIManager* ui = UIManager::Instance();
      // The item popup stays closed while a tutorial step is running; the item is in the inventory
      // either way.
      if (!TutorialState::RunningStep() && ui && ui->GetItemUIPopup()) ui->GetItemUIPopup()->Open(*data);
      break;
    }
  }
}

// After the copy constructor the references still lead to the original's objects; this swaps each
// for what the clone map gives. A reference added to that constructor needs a line here too, or
// the clone would go on using the original's.
void DailyDealElement::RemapReferences(const platform::CloneMap& map) {
  itemIcon = map.Map(itemIcon.get());
  buybutton = map.Map(buybutton.get());
  boughtObject = map.Map(boughtObject.get());
  priceText = map.Map(priceText.get());
  countText = map.Map(countText.get());
  dailyDealPopup = map.Map(dailyDealPopup.get());
}

}  // namespace brisora
