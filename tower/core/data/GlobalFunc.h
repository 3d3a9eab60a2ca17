#pragma once
// A currency check on the data manager's record: calls back whether the player holds at least the
// amount of coins or gems (hearts and keys are not checked: no call).

#include <functional>

#include "tower/core/types/AssetTypes.h"

namespace brisora {

class GlobalFunc {
 public:
  static void UpdateFollowNowAsset(AssetType type, int requireAmount, const std::function<void(bool)>& callback);
};

}  // namespace brisora
