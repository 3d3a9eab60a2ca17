/*
 * Carries a box purchase from the tap to the result screen. Init fills the labels from the
 * catalogue row, OnClick asks in the popup, and the popup's yes callback runs Buy. Buy looks the
 * row up again and makes every check that can refuse before it shows a result or takes the price.
 * The box type set on the button selects the row, the name text, the items drawn and the analytics
 * id.
 */
#include "shop/randombox/AllRandomBoxButton.h"

#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/items/ChoicePopup.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaResult.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/pay/ShopPayment.h"
#include "shop/randombox/AllRandomBox.h"

namespace brisora {

namespace {

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

const char* AllRandomBoxButton::NameKey(GachaBoxType type) {
  switch (type) {
    case GachaBoxType::DIA: return "shop_diamondbox";
    case GachaBoxType::RUBY: return "shop_rubybox";
    default: return "shop_goldenbox";
  }
}

const RandomBoxData* AllRandomBoxButton::Data() const {
  const ShopCatalogDB* catalog = ShopCatalog::Current();
  return catalog ? catalog->GetRandomBoxToBoxType(gachaBoxType) : nullptr;
}

void AllRandomBoxButton::Init() {
  const RandomBoxData* row = Data();
  // A box without a catalogue row shows "-" as its price; OnClick and Buy both refuse it.
  if (platform::ui::Label* label = priceText.get()) label->set_text(row ? std::to_string(row->price) : "-");
  if (platform::ui::Label* label = nameText.get()) label->set_text(T(NameKey(gachaBoxType)));
}

void AllRandomBoxButton::OnClick() {
  ChoicePopup* ask = popup.get();
  const RandomBoxData* row = Data();
  if (!ask || !row) return;
  const std::string count = AllRandomBox::CountText(row->GachaBoxType().value_or(GachaBoxType::GACHA));
  ask->Open(T(NameKey(gachaBoxType)), count + " " + T("word_item"), std::to_string(row->price), T("word_no"),
            [this, ask] {
              ask->Close();
              Buy();
            },
            [ask] { ask->Close(); });
}

bool AllRandomBoxButton::Buy() {
  const RandomBoxData* row = Data();
  GachaResult* result = gachaResult.get();
  // An active result screen blocks another purchase. Buy activates that same object further down,
  // so a repeated call is refused until the screen is hidden again.
  if (!row || !result || result->gameObject()->activeSelf()) return false;
  const std::optional<WealthType> priceType = ShopPayment::PriceType(row->priceType);
  if (!priceType) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, T("word_cancel"), T("shop_fail_buy"));
    return false;
  }
  if (!ShopPayment::CanPay(*priceType, row->price)) return false;
  std::vector<ItemData> items = AllRandomBox::GetItem(gachaBoxType);
  // A draw can come back empty when no rolled rarity has an eligible item; leaving here means the
  // price is not taken.
  if (items.empty()) return false;
  result->gameObject()->SetActive(true);
  if (GachaEffect* effect = result->GetGachaEffect()) effect->SetBox(gachaBoxType);
  result->ShowResult(items);
  if (AnalyticsManager* log = AnalyticsManager::Instance()) log->EventResultRandomBox(AllRandomBox::LogId(gachaBoxType), items);
  QuestEvents::CallQuestEvent(QuestGoalType::BUY_ALL_GACHABOX, 1);
  ShopPayment::Pay(*priceType, row->price);
  return true;
}

// Covers the four references the copy constructor carries over; the box type is a plain value and
// needs no mapping. A new reference field needs a line in both places.
void AllRandomBoxButton::RemapReferences(const platform::CloneMap& map) {
  priceText = map.Map(priceText.get());
  nameText = map.Map(nameText.get());
  popup = map.Map(popup.get());
  gachaResult = map.Map(gachaResult.get());
}

}  // namespace brisora
