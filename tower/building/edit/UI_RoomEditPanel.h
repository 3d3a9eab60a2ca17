#pragma once
// The room edit panel: while a room is open in the room editor (EDIT_ROOM, SELECTED_FURNITURE) it
// shows the furniture list with its kind and brand filters, the complete ("btnDone"), cancel and
// clear buttons, and, while a piece is selected, the bar to set it down (only where it fits),
// turn it or remove it. It opens by itself whenever the lobby is in those states; the kind filter
// starts from the room's walls. Completing stores the room (the lobby goes back to the state it
// was opened from) and writes the list's counts back to the inventory; cancelling drops the edit.
// The complete button waits while a piece is selected. Opening slides in the cancel icon, the
// complete icon and the list panel, in this order; closing slides them out in the same order.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "tower/building/edit/UI_ElementController_Item.h"
#include "tower/building/edit/UI_FilterBrandSelection.h"
#include "tower/building/edit/UI_FilterSelection.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class TowerLobby;

class UI_RoomEditPanel : public platform::Behaviour<UI_RoomEditPanel> {
 public:
  platform::Weak<TowerLobby> lobby;
  platform::Weak<UI_MoveUI> itemListPanel, editCanelRoomIcon, editRoomCompleteIcon;
  platform::Weak<platform::GameObject> selectedUi;
  platform::Weak<platform::ui::Button> itemSetButton, editRoomCompleteButton;
  platform::Weak<UI_ElementController_Item> furnitureList;
  platform::Weak<UI_FilterSelection> setTypeSelection;
  platform::Weak<UI_FilterBrandSelection> setBrandTypeSelection;
  platform::Event<> onCompleteEditRoom;

  // Idempotent: opens on the room the editor holds.
  void ClickEditRoom();
  void ClickEditRoomComplete();
  void ClickCancelEditRoom();
  void ClickItemSetButton();
  void ClickItemRotateButton();
  void ClickItemRemoveButton();
  void ClickClearRoom();
  bool isOpen() const { return open_; }

  void Update() override;

 private:
  void Close(bool keep);
  void Slide(bool in);

  bool open_ = false;
  InputState openedFrom_ = InputState::SHOW_TOWER, lastOutside_ = InputState::SHOW_TOWER;
};

}  // namespace brisora
