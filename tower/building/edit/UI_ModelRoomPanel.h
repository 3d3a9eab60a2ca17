#pragma once
// The model-room panel: while the tower previews a model room on one cell (EDIT_WAll with
// furniture) it lists every model room with its price for the cell; a tap shows one in the
// preview. Completing ("btnBuildModelRoom") prices the preview, tests coins then gems ("Assetless"
// with the one short) and opens "CreateModelRoom"; cancelling shows the cell's room again. It
// opens by itself on such a preview. Opening slides in the list, the complete icon and the cancel
// icon, in this order; closing slides them out in the same order.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/edit/ModelRoomPrice.h"
#include "tower/building/edit/UI_ModelRoomElement.h"

namespace brisora {

class TowerLobby;

class UI_ModelRoomPanel : public platform::Behaviour<UI_ModelRoomPanel> {
 public:
  platform::Weak<TowerLobby> lobby;
  platform::Weak<UI_MoveUI> modelRoomListPanel, modelRoomCompleteIcon, cancelModelRoomIcon;
  std::vector<platform::Weak<UI_ModelRoomElement>> modelRoomElementList;
  platform::Vector2 grid{-1, -1};
  platform::Event<> onEditModelRoomComplete;

  // `model` on a cell of the lobby's tower, against the player's unplaced furniture.
  static ModelRoomPrice PriceOf(TowerLobby& lobby, int gridX, int gridY, const RoomData& model);

  // Opens on a cell (starting the tower's model-room preview there when it shows none); idempotent.
  void ClickModelRoom(platform::Vector2 cell);
  void ClickModelRoomComplete();
  void ClickCancelModelRoom();
  bool isOpen() const { return open_; }

  void Update() override;

 private:
  void Hide();
  bool open_ = false;
};

}  // namespace brisora
