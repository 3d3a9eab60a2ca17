#pragma once
// What the wall editor hands to the create-room popup.

#include <functional>

#include "platform/core/Math.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

struct CreateRoomData {
  platform::Vector2 grid;
  AssetType useAssetType = AssetType::Coin;
  int useAssetAmount = 0;
  std::function<void()> callback;
};

}  // namespace brisora
