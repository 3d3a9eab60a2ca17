#include "tower/core/dialogs/TowerStoreProducts.h"

#include <string>

namespace brisora {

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

}  // namespace brisora
