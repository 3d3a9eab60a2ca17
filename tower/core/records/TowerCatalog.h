#pragma once
// The tower's lookup tables built from the scene's editor data: furniture by id and by brand, the
// gem-priced furniture the daily sale may offer, achievements with the player's progress, best-score
// rewards and model rooms. In every table the first entry of a key wins. Held by the data manager;
// the player record reads it.

#include <map>
#include <vector>

#include "tower/core/records/C_AchievementData.h"
#include "tower/core/records/C_AchievementDataBestScore.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/records/C_ModelRoomData.h"
#include "tower/core/types/AchievementTypes.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class TowerCatalog {
 public:
  std::map<int, C_ItemStaticInfo> itemStaticInfo;
  std::vector<int> gemFurnitureList;
  std::vector<int> haveMaxCountGemFurnitureList;
  std::map<BrandType, std::vector<int>> brandItemStaticInfo;
  std::map<AchievementKind, C_AchievementData> achievementList;
  std::map<int, C_AchievementDataBestScore> achievementBestScoreList;
  std::map<int, C_ModelRoomData> modelRoomList;

  void SetItemData(const std::vector<C_ItemStaticInfo>& itemData);
  void SetAchievementData(const std::vector<C_AchievementData>& achievementData,
                          const std::vector<C_AchievementDataBestScore>& bestScoreData);
  void SetModelRoomData(const std::vector<C_ModelRoomData>& modelRoomData);

  const C_ItemStaticInfo* Item(int id) const;
  C_AchievementData* Achievement(AchievementKind kind);
  static bool IsPremiumBrand(BrandType brand) { return brand == BrandType::Brand10 || brand == BrandType::Brand11; }
};

}  // namespace brisora
