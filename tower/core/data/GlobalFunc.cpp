/*
 * Checks a coin or gem price against the player record and answers synchronously; an equal amount
 * passes, and without a data manager the callback never runs.
 */
#include "tower/core/data/GlobalFunc.h"

#include "tower/core/data/M_DataManager.h"

namespace brisora {

void GlobalFunc::UpdateFollowNowAsset(AssetType type, int requireAmount, const std::function<void(bool)>& callback) {
  if (type != AssetType::Coin && type != AssetType::Gem) return;
  const M_DataManager* data = M_DataManager::Instance();
  if (!data || !callback) return;
  callback(data->dbUser.assetData.Amount(type) >= requireAmount);
}

}  // namespace brisora
