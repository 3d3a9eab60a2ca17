/*
 * Counts the model's pieces per kind, subtracts the unplaced ones at hand and adds the shortage to
 * the coin or gem total, kept apart from the wall price.
 */
#include "tower/building/edit/ModelRoomPrice.h"

namespace brisora {

ModelRoomPrice ModelRoomPrice::Of(const TowerData& tower, int gridX, int gridY, const RoomData& model,
                                  const std::map<int, int>& available, const Kinds& kinds) {
  ModelRoomPrice p;
  p.wallUseAssetType = tower.GetCreateRoomUsingAsset(gridX, gridY);
  p.wallPrice = tower.GetCreateRoomPrice(gridX, gridY);
  for (const C_ItemDynamicInfo& item : model.itemList) ++p.modelRoomFurnitureList[item.item_id];
  for (const auto& [id, pieces] : p.modelRoomFurnitureList) {
    const auto have = available.find(id);
    // With 3 pieces wanted and 1 at hand, 2 are lacking, and a price of 50 adds 100; a surplus
    // gives a negative number and is skipped.
    const int lacking = pieces - (have == available.end() ? 0 : have->second);
    const C_ItemStaticInfo* kind = kinds ? kinds(id) : nullptr;
    if (lacking < 1 || !kind) continue;
    p.requiredBuyFurnitureList[id] = lacking;
    (kind->buyType == BuyType::Gem ? p.furnitureGemPrice : p.furnitureCoinPrice) += kind->price * lacking;
  }
  return p;
}

}  // namespace brisora
