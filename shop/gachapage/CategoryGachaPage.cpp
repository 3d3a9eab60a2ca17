/*
 * Runs one gacha box: shows its prices and items and carries out its draws. A press goes through
 * Ask and the popup to Draw, while a free draw enters Draw directly with isCrystal false. The item
 * strip, the item list and the draw share productItems, which is loaded by productCode on first
 * need.
 */
#include "shop/gachapage/CategoryGachaPage.h"

#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ChoicePopup.h"
#include "online/stores/GachaBoxContainer.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gachapage/ItemIconAutoScroll.h"
#include "shop/gachapage/ItemPageUI.h"
#include "shop/pay/ShopPayment.h"

namespace brisora {

namespace {

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

// A product without a row gives -1, which Ask and Draw both take as a refusal. Each count other
// than 1 gets the price of ten.
int CategoryGachaPage::Price(int count) const {
  const ShopProductData* row = ShopProductDataContainer::GetShopProductData(productCode);
  if (!row) return -1;
  return count == 1 ? row->priceValue : row->priceValue10ea;
}

void CategoryGachaPage::SetPage() {
  if (platform::ui::Label* l = onecePriceText.get()) l->set_text(std::to_string(Price(1)));
  if (platform::ui::Label* l = tenthPriceText.get()) l->set_text(std::to_string(Price(10)));
  SetProductItems();
  if (ItemIconAutoScroll* strip = itemIconAutoScroll.get()) strip->SetItem(productItems);
}

// A filled list is kept, so productCode must be set before the first call; an empty one is asked
// for again next time.
void CategoryGachaPage::SetProductItems() {
  if (productItems.empty()) productItems = GachaBoxContainer::GetGachaItemCode(productCode);
}

void CategoryGachaPage::ShowGachaList() {
  ItemPageUI* list = itemPageUI.get();
  if (!list) return;
  SetProductItems();
  list->gameObject()->SetActive(true);
  list->SetItemData(productItems);
  QuestEvents::CallQuestEvent(QuestGoalType::ENTER_GACHABOX_INFO, 1);
}

void CategoryGachaPage::OnAskOneceGacha() { Ask(1); }
void CategoryGachaPage::OnAskTenthGacha() { Ask(10); }

void CategoryGachaPage::Ask(int count) {
  ChoicePopup* popup = askPopup.get();
  const int price = Price(count);
  if (!popup || price < 0 || !ShopPayment::CanPay(WealthType::CRYSTAL, price)) return;
  popup->Open(T("popup_purchase_title"), T("popup_purchase_contents"), std::to_string(price), T("word_no"),
              [this, popup, count] {
                // Draw tests the balance once more, since crystals may have been spent while the
                // popup was open.
                Draw(count, true);
                popup->Close();
              },
              [popup] { popup->Close(); });
}

bool CategoryGachaPage::Draw(int count, bool isCrystal) {
  GachaResult* result = gachaResult.get();
  const int price = Price(count);
  SetProductItems();
  // The refusals all come before the result screen opens and before payment, so false means that
  // nothing was shown or charged.
  if (!result || price < 0 || productItems.empty() || result->gameObject()->activeSelf()) return false;
  if (isCrystal && !ShopPayment::CanPay(WealthType::CRYSTAL, price)) return false;
  std::vector<ItemData> items;
  platform::Random& random = platform::App::Current().random();
  // Each draw picks a row with equal chance and may repeat earlier ones: a code that fills two of
  // ten rows has a chance of 2 in 10 every time.
  for (int i = 0; i < count; ++i)
    if (const ItemData* row = ItemDataContainer::GetItemData(productItems[random.RangeInt(0, static_cast<int>(productItems.size()))]))
      items.push_back(*row);
  // The active screen also serves as the lock: until it is closed, further calls fail the
  // activeSelf test above.
  result->gameObject()->SetActive(true);
  if (GachaEffect* effect = result->GetGachaEffect()) effect->SetBox(gachaBoxType);
  result->ShowResult(items);
  if (!isCrystal) return true;
  ShopPayment::Pay(WealthType::CRYSTAL, price);
  QuestEvents::CallQuestEvent(QuestGoalType::BUY_ALL_GACHABOX, 1);
  if (AnalyticsManager* log = AnalyticsManager::Instance()) log->EventResultRandomBox(productCode, items);
  return true;
}

// The copy constructor takes over the original's references, so each is passed through the clone
// map here. productItems is not copied; a clone loads its own.
void CategoryGachaPage::RemapReferences(const platform::CloneMap& map) {
  onecePriceText = map.Map(onecePriceText.get());
  tenthPriceText = map.Map(tenthPriceText.get());
  askPopup = map.Map(askPopup.get());
  gachaResult = map.Map(gachaResult.get());
  itemPageUI = map.Map(itemPageUI.get());
  itemIconAutoScroll = map.Map(itemIconAutoScroll.get());
}

}  // namespace brisora
