#pragma once
// The wall edit panel: while the tower previews walls on one cell (EDIT_WAll with a wall shell)
// it shows a choice per wall type with its price: a new room 6000 x (floor + 1) coins, new walls
// of a standing room 100 gems, its own walls nothing. Completing ("btnBuildRoom") prices the
// preview and opens "CreateRoom" when the balance covers it, else "Assetless" with the currency;
// cancelling ("btnCancelWall") shows the cell's room again. It opens by itself on such a preview;
// the choice the preview shows is marked.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "tower/building/edit/UI_ChangeWallTypeElement.h"

namespace brisora {

class TowerLobby;

class UI_WallEditPanel : public platform::Behaviour<UI_WallEditPanel> {
 public:
  platform::Weak<TowerLobby> lobby;
  platform::Weak<platform::GameObject> content;
  std::vector<platform::Weak<UI_ChangeWallTypeElement>> changeWallTypeElements;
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
