/*
 * Describes the products on sale and pays out deliveries that no store screen handled. Each
 * delivery first raises a counter per product in the device settings; GrantKept turns the counters
 * into gems and VIP and sets them back to 0. GrantDelivered tries this at once, and while the
 * record is not loaded the counters wait for a later call.
 */
#include "tower/core/dialogs/TowerStoreProducts.h"

#include <string>

#include "platform/data/Settings.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/records/TowerWriter.h"

namespace brisora {

// The index is a position in the pack tables, not a row id: index 0 has row id 2. The product id
// contains the gem amount, so changing an amount also changes the id and the settings key derived
// from it.
ShopInfo TowerStoreProducts::GemPack(int index) {
  return {SHOP_TYPE_NONE, kGemPackIds[index], 1, platform::store::ProductType::Consumable,
          "brisora_tower_gem_" + std::to_string(GemsOf(index))};
}

ShopInfo TowerStoreProducts::Vip() {
  return {SHOP_TYPE_NONE, kVipId, 1, platform::store::ProductType::NonConsumable, "brisora_tower_vip"};
}

std::vector<SOItem> TowerStoreProducts::List() {
  std::vector<SOItem> list;
  for (size_t i = 0; i < kGemPackIds.size(); ++i) list.push_back(GemPack(static_cast<int>(i)));
  list.push_back(Vip());
  return list;
}

int TowerStoreProducts::Kept(std::string_view productId) {
  return platform::data::Settings::Instance().GetInt(KeptKey(productId), 0);
}

bool TowerStoreProducts::GrantDelivered(std::string_view productId) {
  bool ours = false;
  for (const SOItem& row : List()) ours = ours || row.ProductID == productId;
  if (!ours) return false;
  // Counted before the grant is tried, so the delivery is remembered even when GrantKept returns
  // early.
  platform::data::Settings::Instance().SetInt(KeptKey(productId), Kept(productId) + 1);
  GrantKept();
  return true;
}

int TowerStoreProducts::GrantKept() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || !data->isLoaded) return 0;
  C_DBUser& user = data->dbUser;
  platform::data::Settings& settings = platform::data::Settings::Instance();
  int granted = 0, gems = 0;
  // Stays open until the function returns, covering both the gem and the VIP change.
  const TowerWriter::Batch batch(user.writer());
  for (size_t i = 0; i < kGemPackIds.size(); ++i) {
    const std::string id = GemPack(static_cast<int>(i)).ProductID;
    const int n = Kept(id);
    if (n <= 0) continue;
    // Two kept deliveries of a 100-gem pack would add 200 gems and 2 to the count.
    gems += n * GemsOf(static_cast<int>(i));
    granted += n;
    settings.SetInt(KeptKey(id), 0);
  }
  if (gems > 0) user.assetData.UpdateAssetAmount(AssetType::Gem, gems, true);
  const std::string vip = Vip().ProductID;
  if (Kept(vip) > 0) {
    // Has to be read before the reset, as Kept looks the setting up afresh.
    granted += Kept(vip);
    settings.SetInt(KeptKey(vip), 0);
    // An already active VIP still clears its counter and counts as granted; only the record update
    // is skipped.
    if (!user.isActiveVip) user.UpdateIsActiveVip(true);
  }
  if (gems > 0)
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Gem);
  return granted;
}

}  // namespace brisora
