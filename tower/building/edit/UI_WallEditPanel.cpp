/*
 * Follows the lobby's state each frame to open, mark and hide the wall choices, and turns a
 * confirmed preview into a priced purchase request. Update opens through ClickEditWall, which
 * fixes `grid` as the cell for the whole session. ClickEditWallComplete prices that cell and hands
 * the popup a callback, so the panel stays open until that callback, a cancel or a change of lobby
 * state hides it. `open_` guards each click handler, which makes repeated or late clicks do
 * nothing.
 */
#include "tower/building/edit/UI_WallEditPanel.h"

#include "platform/ui/Image.h"
#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/edit/UI_PopUp_CreateRoom.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/CreateRoomData.h"

namespace brisora {

namespace {

// The tower previews a wall shell (a model room brings furniture).
bool ShowsWalls(TowerLobby& l) {
  // The empty item list matters only for opening; once open, the panel stays until the state or
  // the wall preview ends.
  return l.state() == InputState::EDIT_WAll && l.tower().isEditingWall() && l.tower().previewRoom().itemList.empty();
}

}  // namespace

void UI_WallEditPanel::Update() {
  TowerLobby* l = lobby.get();
  if (!l) return;
  if (!open_ && ShowsWalls(*l)) ClickEditWall({static_cast<float>(l->tower().editGridX()), static_cast<float>(l->tower().editGridY())});
  else if (open_ && (l->state() != InputState::EDIT_WAll || !l->tower().isEditingWall())) Hide();
  // Recolours only when the previewed type differs from the last one marked, not on every frame.
  if (open_ && l->tower().NowWallType() != marked_) MarkChosen(l->tower().NowWallType());
}

void UI_WallEditPanel::MarkChosen(WallType shown) {
  static constexpr platform::Color kChosen{1.0f, 0.85f, 0.6f, 1}, kOther{0.97f, 0.95f, 0.9f, 1};
  marked_ = shown;
  for (auto& e : changeWallTypeElements)
    if (UI_ChangeWallTypeElement* choice = e.get())
      if (auto* image = choice->gameObject()->GetComponent<platform::ui::Image>())
        image->set_color(choice->wallType == shown ? kChosen : kOther);
}

void UI_WallEditPanel::ClickEditWall(platform::Vector2 cell) {
  TowerLobby* l = lobby.get();
  if (open_ || !l) return;
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  TowerStack& tower = l->tower();
  // A preview already running on this cell is kept, so the walls it shows survive; another cell or
  // no preview starts a new one. Update passes the tower's own cell and so lands in the first
  // case.
  if (!tower.isEditingWall() || tower.editGridX() != x || tower.editGridY() != y) tower.EditWall(x, y);
  if (l->state() != InputState::EDIT_WAll) l->ChangeInputState(InputState::EDIT_WAll);
  open_ = true;
  grid = cell;
  const RoomData* room = l->record().GetRoomData(x, y);
  // An empty cell has no walls to compare with, so its choices are set up with None.
  const WallType target = room ? room->wallType : WallType::None;
  for (auto& e : changeWallTypeElements)
    if (UI_ChangeWallTypeElement* choice = e.get()) choice->Init(target, grid, l->record());
  UI_MoveUI::MoveAll(true, {wallListPanel.get(), editWallCompleteIcon.get(), cancelEditWallIcon.get()});
  if (UI_ElementController_Wall* owned = ownedFurnitureList.get()) owned->UpdateList();
}

void UI_WallEditPanel::ClickEditWallComplete() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l) return;
  const int x = static_cast<int>(grid.x), y = static_cast<int>(grid.y);
  const RoomData* room = l->record().GetRoomData(x, y);
  // Confirming the walls the room already has costs nothing, whatever the record would charge for
  // the cell.
  const bool unchanged = room && room->wallType == l->tower().NowWallType();
  const AssetType asset = l->record().GetCreateRoomUsingAsset(x, y);
  const int price = unchanged ? 0 : l->record().GetCreateRoomPrice(x, y);
  // The price goes into the slot of its own currency and the other slot gets 0: 100 gems are
  // checked as (0, 100).
  if (RoomPurchase::Short(asset == AssetType::Coin ? price : 0, asset == AssetType::Gem ? price : 0))
    return RoomPurchase::OpenAssetless(asset);
  // The popup may outlive the panel, so the callback holds a weak reference and does nothing once
  // the panel is gone. It hides the panel before raising the event, so listeners find it closed.
  CreateRoomData data{grid, asset, price, [self = platform::Weak<UI_WallEditPanel>(this)] {
                        UI_WallEditPanel* p = self.get();
                        if (!p) return;
                        if (TowerLobby* lobby = p->lobby.get()) lobby->ChangeInputState(InputState::EDIT_TOWER);
                        p->Hide();
                        p->onEditWallComplete.Invoke();
                      }};
  if (S_PopUpController* popUps = S_PopUpController::Instance())
    popUps->OpenPopUp(UI_PopUp_CreateRoom::kId, UI_PopUp::SendData(std::move(data)));
}

void UI_WallEditPanel::ClickCancelEditWall() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l) return;
  Hide();
  l->CancelEditWall();
}

void UI_WallEditPanel::Hide() {
  // Clearing the flag first keeps Update from sliding the icons out a second time.
  open_ = false;
  UI_MoveUI::MoveAll(false, {wallListPanel.get(), editWallCompleteIcon.get(), cancelEditWallIcon.get()});
}

}  // namespace brisora
