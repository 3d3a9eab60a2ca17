#pragma once
// What a model room costs on a cell: the cell's wall price (a new room in coins, new walls of a
// standing room in gems) plus every piece of its furniture the player lacks (not enough placed
// in no room), each lacking piece at its kind's price in the kind's currency.

#include <functional>
#include <map>

#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/records/RoomData.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

struct ModelRoomPrice {
  using Kinds = std::function<const C_ItemStaticInfo*(int itemId)>;

  AssetType wallUseAssetType = AssetType::Coin;
  int wallPrice = 0;
  std::map<int, int> modelRoomFurnitureList;    // id -> pieces in the model room
  std::map<int, int> requiredBuyFurnitureList;  // id -> pieces lacking
  int furnitureCoinPrice = 0;
  int furnitureGemPrice = 0;

  int Coins() const { return furnitureCoinPrice + (wallUseAssetType == AssetType::Coin ? wallPrice : 0); }
  int Gems() const { return furnitureGemPrice + (wallUseAssetType == AssetType::Gem ? wallPrice : 0); }

  // `model` on the cell (gridX side, gridY floor) of `tower`; `available` is the inventory's
  // unplaced count per id. A lacking kind the catalogue does not know cannot be bought: it is
  // left out.
  static ModelRoomPrice Of(const TowerData& tower, int gridX, int gridY, const RoomData& model,
                           const std::map<int, int>& available, const Kinds& kinds);
};

}  // namespace brisora
