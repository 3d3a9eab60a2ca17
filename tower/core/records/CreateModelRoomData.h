#pragma once
// What the model-room panel hands to the create-model-room popup.

#include <functional>
#include <map>

#include "platform/core/Math.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

struct CreateModelRoomData {
  platform::Vector2 grid;
  std::map<int, int> modelRoomFurnitureList;    // item id -> count the model room uses
  std::map<int, int> requiredBuyFurnitureList;  // item id -> count still to buy
  AssetType wallUseAssetType = AssetType::Coin;
  int wallPrice = 0;
  int furnitureCoinPrice = 0;
  int furnitureGemPrice = 0;
  std::function<void()> callback;
};

}  // namespace brisora
