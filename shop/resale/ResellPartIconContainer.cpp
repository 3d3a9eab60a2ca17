/*
 * Lists the player's sellable items of one category in a fixed pool of entries. Listed gathers the
 * rows, SetPartType spreads them over the pool, and SetCategory also announces the type so that
 * the tabs can update. Start connects the entries to the controller before it lists the first
 * category, because an entry asks the controller for its chosen count. A finished sale triggers
 * Restore through the controller's event.
 */
#include "shop/resale/ResellPartIconContainer.h"

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/resale/ResellControl.h"
#include "shop/resale/ResellPartIcon.h"

namespace brisora {

namespace {

constexpr int kFirstAccessory = static_cast<int>(CharacterPartType::ACCESSORY_HEAD);
constexpr int kLastAccessory = static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND);

// Depends on the accessory values standing together in CharacterPartType, between ACCESSORY_HEAD
// and ACCESSORY_BACKGROUND.
bool IsAccessory(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= kFirstAccessory && t <= kLastAccessory;
}

void AddRows(std::vector<ResellPartIconContainer::Row>& out, const ItemInventory& inventory, CharacterPartType type, int minRarity) {
  for (const ItemInventory::InventoryInfo& info : inventory.GetInventroyInfo(type)) {
    // Worn copies are held back: with 3 owned and 1 worn, 2 can be sold. With all copies worn the
    // item is not listed.
    const int sellable = info.maxItemCount - info.useItemCount;
    const ItemData* row = ItemDataContainer::GetItemData(info.itemCode);
    if (sellable >= 1 && row && row->rarity >= minRarity) out.push_back({info.itemCode, sellable});
  }
}

}  // namespace

std::vector<ResellPartIconContainer::Row> ResellPartIconContainer::Listed(CharacterPartType type) {
  std::vector<Row> rows;
  const User* user = User::Instance();
  if (!user || !user->itemInventory) return rows;
  if (!IsAccessory(type)) {
    // Rarity 2 is the lowest that ResellControl::ValueOf pays for, so worthless items stay off the
    // list.
    AddRows(rows, *user->itemInventory, type, 2);
    return rows;
  }
  // Any accessory type lists the whole range, ordered by type, and the bar is higher here: an
  // accessory of rarity 2 is left out.
  for (int t = kFirstAccessory; t <= kLastAccessory; ++t) AddRows(rows, *user->itemInventory, static_cast<CharacterPartType>(t), 3);
  return rows;
}

void ResellPartIconContainer::Init() {
  ResellControl* control = resellControl.get();
  // Without a controller the entries can still show items, but their plus and minus buttons do
  // nothing.
  if (!control) return;
  for (const auto& entry : resellPartIconPool)
    if (ResellPartIcon* icon = entry.get()) icon->Init(control);
  sold_ = control->OnSellEvent.Subscribe(this, [this] { Restore(); });
}

void ResellPartIconContainer::SetPartType(CharacterPartType type) {
  nowType = type;
  const std::vector<Row> rows = Listed(type);
  for (size_t i = 0; i < resellPartIconPool.size(); ++i) {
    ResellPartIcon* icon = resellPartIconPool[i].get();
    if (!icon) continue;
    // Entry i shows row i and the rest are hidden: 3 rows in a pool of 12 leave entries 3 to 11
    // inactive.
    icon->gameObject()->SetActive(i < rows.size());
    if (i < rows.size()) icon->SetItem(rows[i].itemCode, rows[i].sellable);
  }
  if (platform::GameObject* none = noneItemText.get()) none->SetActive(rows.empty());
}

// Use this to change category from outside; SetPartType alone refills the list but leaves the tab
// highlights as they were.
void ResellPartIconContainer::SetCategory(CharacterPartType type) {
  SetPartType(type);
  OnClickCartegoryButtonEvent.Invoke(type);
}

void ResellPartIconContainer::Start() {
  Init();
  SetCategory(CharacterPartType::HAIR_FRONT);
  isFirstEnable = false;
}

void ResellPartIconContainer::OnEnable() {
  // Skips Restore until Start has cleared the flag, since the entries have no controller before
  // that.
  if (!isFirstEnable) Restore();
}

void ResellPartIconContainer::RemapReferences(const platform::CloneMap& map) {
  resellControl = map.Map(resellControl.get());
  for (auto& entry : resellPartIconPool) entry = map.Map(entry.get());
  noneItemText = map.Map(noneItemText.get());
}

}  // namespace brisora
