#pragma once
// One wall-type choice of the wall edit panel: its price for the cell (none shown for the type the
// cell's room already has) in the cell's currency; a tap shows the type in the tower's preview.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/records/TowerData.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class TowerLobby;

class UI_ChangeWallTypeElement : public platform::Behaviour<UI_ChangeWallTypeElement> {
 public:
  WallType wallType = WallType::AllPossible;
  platform::Weak<platform::ui::Label> priceText;
  platform::Weak<platform::ui::Image> assetImage;
  platform::Weak<TowerLobby> lobby;

  void Init(WallType targetWallType, platform::Vector2 grid, const TowerData& tower);
  void CreateWall();
};

}  // namespace brisora
