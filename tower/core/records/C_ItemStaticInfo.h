#pragma once
// One furniture catalogue entry (editor data held by the data manager). `maxHaveAmount` 0 or less
// means no cap. IsFirstLoad() is true the first time it is read for an entry.

#include <string>

#include "platform/core/Math.h"
#include "tower/core/types/AssetTypes.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

struct C_ItemStaticInfo {
  int id = 1;
  std::string objectTemplate;  // the scene object to place, by name
  std::string thumbnail;       // sprite name
  platform::Vector3 size{2, 3, 2};
  ItemLayer layer = ItemLayer::GroundFurniture;
  BrandType brandType = BrandType::None;
  BuyType buyType = BuyType::Coin;
  SkillType skillType = SkillType::AddScore_RedBlock;
  int skillEffect = 0;
  int maxHaveAmount = 0;
  int price = 0;
  bool isFirstLoad = true;

  std::string ItemName() const { return "아이템" + std::to_string(id); }
  bool IsFirstLoad() {
    const bool first = isFirstLoad;
    isFirstLoad = false;
    return first;
  }
};

}  // namespace brisora
