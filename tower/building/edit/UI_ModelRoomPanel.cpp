/*
 * Runs the choice and purchase of a model room on one cell. Update ties the panel to the lobby: it
 * opens on a preview with furniture and hides once the wall edit ends. While it is open, the
 * entries carry their prices for the cell, but completing prices the room now in the preview. That
 * price travels to the purchase window in CreateModelRoomData, with a callback that returns the
 * lobby to EDIT_TOWER and hides the panel after the room is built.
 */
#include "tower/building/edit/UI_ModelRoomPanel.h"

#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/edit/UI_PopUp_CreateModelRoom.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/CreateModelRoomData.h"

namespace brisora {

namespace {

bool ShowsModelRoom(TowerLobby& l) {
  // An empty itemList means that only walls are being edited, which must not open this panel.
  return l.state() == InputState::EDIT_WAll && l.tower().isEditingWall() && !l.tower().previewRoom().itemList.empty();
}

}  // namespace

ModelRoomPrice UI_ModelRoomPanel::PriceOf(TowerLobby& lobby, int gridX, int gridY, const RoomData& model) {
  const C_DBUser* user = RoomPurchase::User();
  static const std::map<int, int> kNone;
  const FurnitureCatalog& catalog = lobby.catalog();
  // Without a user the model is priced against an empty stock; an id the catalogue lacks reaches
  // ModelRoomPrice::Of as null.
  return ModelRoomPrice::Of(lobby.record(), gridX, gridY, model, user ? user->inventory.availableItemCount : kNone,
                            [&catalog](int id) -> const C_ItemStaticInfo* {
                              const FurnitureEntry* e = catalog.Find(id);
                              return e ? &e->info : nullptr;
                            });
}

void UI_ModelRoomPanel::Update() {
  TowerLobby* l = lobby.get();
  if (!l) return;
  if (!open_ && ShowsModelRoom(*l))
    ClickModelRoom({static_cast<float>(l->tower().editGridX()), static_cast<float>(l->tower().editGridY())});
  else if (open_ && (l->state() != InputState::EDIT_WAll || !l->tower().isEditingWall())) Hide();
}

void UI_ModelRoomPanel::ClickModelRoom(platform::Vector2 cell) {
  TowerLobby* l = lobby.get();
  if (open_ || !l || l->catalog().modelRooms().empty()) return;
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  TowerStack& tower = l->tower();
  // An edit already running on this cell keeps its preview; otherwise the first model room of the
  // catalogue is shown.
  if (!tower.isEditingWall() || tower.editGridX() != x || tower.editGridY() != y)
    tower.EditModelRoom(x, y, l->catalog().modelRooms()[0].ToRoomData(x, y));
  // Update hides an open panel in any other state, so the state is set along with open_.
  if (l->state() != InputState::EDIT_WAll) l->ChangeInputState(InputState::EDIT_WAll);
  open_ = true;
  grid = cell;
  for (auto& e : modelRoomElementList)
    if (UI_ModelRoomElement* entry = e.get()) entry->SetGrid(grid);
  UI_MoveUI::MoveAll(true, {modelRoomListPanel.get(), modelRoomCompleteIcon.get(), cancelModelRoomIcon.get()});
}

void UI_ModelRoomPanel::ClickModelRoomComplete() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l || !l->tower().isEditingWall()) return;
  const int x = static_cast<int>(grid.x), y = static_cast<int>(grid.y);
  const ModelRoomPrice price = PriceOf(*l, x, y, l->tower().previewRoom());
  if (const auto shortOf = RoomPurchase::Short(price.Coins(), price.Gems())) return RoomPurchase::OpenAssetless(*shortOf);
  CreateModelRoomData data{grid,        price.modelRoomFurnitureList, price.requiredBuyFurnitureList,
                           price.wallUseAssetType, price.wallPrice, price.furnitureCoinPrice,
                           price.furnitureGemPrice, [self = platform::Weak<UI_ModelRoomPanel>(this)] {
                             UI_ModelRoomPanel* p = self.get();
                             if (!p) return;
                             // While a wall edit with furniture lasts, Update would open the
                             // hidden panel again, so the state changes before Hide.
                             if (TowerLobby* lobby = p->lobby.get()) lobby->ChangeInputState(InputState::EDIT_TOWER);
                             p->Hide();
                             p->onEditModelRoomComplete.Invoke();
                           }};
  if (S_PopUpController* popUps = S_PopUpController::Instance())
    popUps->OpenPopUp(UI_PopUp_CreateModelRoom::kId, UI_PopUp::SendData(std::move(data)));
}

void UI_ModelRoomPanel::ClickCancelModelRoom() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l) return;
  Hide();
  l->CancelEditWall();
}

void UI_ModelRoomPanel::Hide() {
  open_ = false;
  UI_MoveUI::MoveAll(false, {modelRoomListPanel.get(), modelRoomCompleteIcon.get(), cancelModelRoomIcon.get()});
}

}  // namespace brisora
