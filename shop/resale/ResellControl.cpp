/*
 * Keeps the copies chosen for sale and turns them into coins and crystals. Entries report each
 * change through AddResellItem and RemoveResellItem, which update the selection, then the running
 * totals, then the labels. OnSell asks for confirmation and AllSell settles the sale, working out
 * the payment again from the selection instead of using the displayed totals. OnSellEvent then
 * tells the page that the selection is gone.
 */
#include "shop/resale/ResellControl.h"

#include <algorithm>

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

namespace {

constexpr int kCoinIcons = 20, kCrystalIcons = 5;

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

// An item missing from the catalogue counts as rarity 0, which ValueOf prices at nothing.
int RarityOf(int code) {
  const ItemData* row = ItemDataContainer::GetItemData(code);
  return row ? row->rarity : 0;
}

}  // namespace

ResellControl::Value ResellControl::ValueOf(int rarity) {
  switch (rarity) {
    case 2: return {100, 0};
    case 3: return {200, 0};
    case 4: return {500, 0};
    case 5: return {0, 20};
    default: return {};
  }
}

std::string ResellControl::Grouped(int n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits still to come form whole groups of three. For
    // 1234567 that is before index 1 (6 left) and index 4 (3 left), giving "1,234,567". The sign
    // is added at the end, so it does not count as a digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

void ResellControl::AddResellItem(int item, int count) {
  auto it = std::find_if(resellItems.begin(), resellItems.end(), [item](const auto& e) { return e.first == item; });
  if (it == resellItems.end()) resellItems.emplace_back(item, count);
  else it->second += count;
  // Must follow the change to resellItems: this call ends in SetText, which counts the selected
  // copies from that list.
  AddResellCurrency(RarityOf(item), count);
}

void ResellControl::RemoveResellItem(int item, int count) {
  auto it = std::find_if(resellItems.begin(), resellItems.end(), [item](const auto& e) { return e.first == item; });
  if (it == resellItems.end()) {
    platform::Log::Error("resell: no selection of " + std::to_string(item));
    return;
  }
  // An entry that drops to 0 stays in the list, so choosing the item again reuses its old place.
  // Code that walks resellItems must therefore expect zero counts.
  it->second -= count;
  AddResellCurrency(RarityOf(item), -count);
}

// A negative `count` takes value back: removing two copies of rarity 3 passes -2 and lowers the
// coins by 400. Both totals stop at 0.
void ResellControl::AddResellCurrency(int rarity, int count) {
  const Value v = ValueOf(rarity);
  sellCoinCount = std::max(0, sellCoinCount + v.coins * count);
  sellCrystalCount = std::max(0, sellCrystalCount + v.crystals * count);
  SetText();
}

int ResellControl::GetSelectCount(int itemCode) const {
  for (const auto& [code, count] : resellItems)
    if (code == itemCode) return count;
  return 0;
}

// Sums copies, not entries: three of one item and one of another give 4. Entries left at 0 add
// nothing, so 0 reliably means that nothing is chosen.
int ResellControl::SelectedTotal() const {
  int sum = 0;
  for (const auto& entry : resellItems) sum += entry.second;
  return sum;
}

void ResellControl::SetText() {
  const int selected = SelectedTotal();
  if (platform::ui::Label* l = sellCoinText.get()) l->set_text(Grouped(sellCoinCount));
  if (platform::ui::Label* l = sellCrystalText.get()) l->set_text(Grouped(sellCrystalCount));
  if (platform::ui::Label* l = sellCountText.get()) l->set_text(std::to_string(selected));
  // The sell button works only while something is chosen; its text is dimmed to half opacity to
  // match.
  if (platform::ui::Button* b = sellButton.get()) b->set_interactable(selected != 0);
  if (platform::ui::Label* l = sellButtonText.get()) l->set_color({1, 1, 1, selected != 0 ? 1.f : 0.5f});
}

void ResellControl::OnSell() {
  ChoicePopup* popup = sellPopup.get();
  // Tests the selection itself, so an empty one cannot open the question whatever state the button
  // is in.
  if (!popup || SelectedTotal() == 0) return;
  popup->Open(T("popup_recycle_title"), T("popup_recycle_contents"), T("word_ok"), T("word_no"),
              [this, popup] {
                AllSell();
                popup->Close();
              },
              [popup] { popup->Close(); });
}

void ResellControl::AllSell() {
  User* user = User::Instance();
  // Without a player or inventory the sale stops here and the selection stays as it was.
  if (!user || !user->itemInventory) return;
  Value earned;
  AnalyticsManager* log = AnalyticsManager::Instance();
  for (const auto& [code, count] : resellItems) {
    // The copies leave the inventory before their value is added, so an entry that UseItem refuses
    // earns nothing.
    if (count > 0 && user->itemInventory->UseItem(code, count)) {
      const Value v = ValueOf(RarityOf(code));
      earned.coins += v.coins * count;
      earned.crystals += v.crystals * count;
    }
    const AnalyticsParameter params[] = {AnalyticsParameter::Int("id_item", code), AnalyticsParameter::Int("item_count", count)};
    if (log) log->EventLog("shop_resell", params);
  }
  resellItems.clear();
  if (earned.coins > 0) user->AddCoin(earned.coins);
  if (earned.crystals > 0) user->AddCrystal(earned.crystals);
  if (WealthUIManager* display = WealthUIManager::Instance()) {
    // The reward display starts from the sell button, or from this object when the button is
    // missing.
    const platform::Vector3 at = (sellButton ? sellButton->transform() : transform()).position();
    if (earned.coins > 0) display->GetCoin({at.x, at.y}, TransformViewType::SCREEN, kCoinIcons, 1, true);
    if (earned.crystals > 0) display->GetCrystal({at.x, at.y}, TransformViewType::SCREEN, kCrystalIcons, 1, true);
  }
  sellCoinCount = sellCrystalCount = 0;
  SetText();
  // Comes last, so that subscribers find the selection empty and the sold copies already gone from
  // the inventory.
  OnSellEvent.Invoke();
}

// Maps the scene references only. The copy constructor leaves out the selection and totals, so a
// clone starts with nothing chosen.
void ResellControl::RemapReferences(const platform::CloneMap& map) {
  sellButton = map.Map(sellButton.get());
  sellButtonText = map.Map(sellButtonText.get());
  sellCountText = map.Map(sellCountText.get());
  sellCoinText = map.Map(sellCoinText.get());
  sellCrystalText = map.Map(sellCrystalText.get());
  sellPopup = map.Map(sellPopup.get());
}

}  // namespace brisora
