#pragma once
// The wall edit panel: while the tower previews walls on one cell (EDIT_WAll with a wall shell)
// it shows a choice per wall type with its price: a new room 6000 x (floor + 1) coins, new walls
// of a standing room 100 gems, its own walls nothing. Completing ("btnBuildRoom") prices the
// preview and opens "CreateRoom" when the balance covers it, else "Assetless" with the currency;
// cancelling ("btnCancelWall") shows the cell's room again. It opens by itself on such a preview;
// the choice the preview shows is marked. Under the choices it lists the furniture kinds the
// player owns. Opening slides in the choices, the complete icon and the cancel icon, in this
// order; closing slides them out in the same order.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/edit/UI_ChangeWallTypeElement.h"
#include "tower/building/edit/UI_ElementController_Wall.h"

namespace brisora {

class TowerLobby;

class UI_WallEditPanel : public platform::Behaviour<UI_WallEditPanel> {
 public:
  platform::Weak<TowerLobby> lobby;
  platform::Weak<UI_MoveUI> wallListPanel, editWallCompleteIcon, cancelEditWallIcon;
  std::vector<platform::Weak<UI_ChangeWallTypeElement>> changeWallTypeElements;
  platform::Weak<UI_ElementController_Wall> ownedFurnitureList;
  platform::Vector2 grid{-1, -1};
  platform::Event<> onEditWallComplete;

  // Opens on a cell (starting the tower's wall preview there when it shows none); idempotent.
  void ClickEditWall(platform::Vector2 cell);
  void ClickEditWallComplete();
  void ClickCancelEditWall();
  bool isOpen() const { return open_; }

  void Update() override;

 private:
  void Hide();
  void MarkChosen(WallType shown);
  bool open_ = false;
  WallType marked_ = WallType::None;
};

}  // namespace brisora
