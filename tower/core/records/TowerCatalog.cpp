/*
 * Fills the lookup tables from vectors of editor data and answers lookups by key. The inserts use
 * try_emplace, so a repeated key or a repeated call leaves the stored entry as it is. Item and
 * Achievement return null for an unknown key.
 */
#include "tower/core/records/TowerCatalog.h"

#include <algorithm>

namespace brisora {

namespace {

void AppendOnce(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

void TowerCatalog::SetItemData(const std::vector<C_ItemStaticInfo>& itemData) {
  for (const auto& item : itemData) itemStaticInfo.try_emplace(item.id, item);
  // Walks the stored items, not the input, so a dropped duplicate cannot list its id under a
  // second brand. AppendOnce keeps a further call from listing ids twice.
  for (const auto& [id, item] : itemStaticInfo) {
    AppendOnce(brandItemStaticInfo[item.brandType], id);
    if (item.buyType == BuyType::Gem && !IsPremiumBrand(item.brandType)) AppendOnce(gemFurnitureList, id);
  }
}

void TowerCatalog::SetAchievementData(const std::vector<C_AchievementData>& achievementData,
                                      const std::vector<C_AchievementDataBestScore>& bestScoreData) {
  for (const auto& a : achievementData) achievementList.try_emplace(a.kind, a);
  for (const auto& b : bestScoreData) achievementBestScoreList.try_emplace(b.targetScore, b);
}

void TowerCatalog::SetModelRoomData(const std::vector<C_ModelRoomData>& modelRoomData) {
  for (const auto& m : modelRoomData) modelRoomList.try_emplace(m.id, m);
}

const C_ItemStaticInfo* TowerCatalog::Item(int id) const {
  auto it = itemStaticInfo.find(id);
  return it == itemStaticInfo.end() ? nullptr : &it->second;
}

// Points into the table itself, so progress set through it stays there.
C_AchievementData* TowerCatalog::Achievement(AchievementKind kind) {
  auto it = achievementList.find(kind);
  return it == achievementList.end() ? nullptr : &it->second;
}

}  // namespace brisora
