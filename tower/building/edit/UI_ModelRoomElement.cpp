/*
 * Prices one catalogue model room for a cell and puts it into the tower's preview; SetGrid has to
 * run first, as CreateModelRoom reuses the cell it stored.
 */
#include "tower/building/edit/UI_ModelRoomElement.h"

#include <string>

#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/edit/UI_ModelRoomPanel.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/records/C_DBUser.h"

namespace brisora {

const ModelRoom* UI_ModelRoomElement::modelRoomData() const {
  const TowerLobby* l = lobby.get();
  // Null stands for a lost lobby or an index outside the catalogue; CreateModelRoom then does
  // nothing.
  if (!l || index < 0 || index >= static_cast<int>(l->catalog().modelRooms().size())) return nullptr;
  return &l->catalog().modelRooms()[index];
}

void UI_ModelRoomElement::SetGrid(platform::Vector2 cell) {
  grid = cell;
  TowerLobby* l = lobby.get();
  const ModelRoom* model = modelRoomData();
  // The cell is already stored here, but without a lobby or model the price and labels keep their
  // former values.
  if (!l || !model) return;
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  price = UI_ModelRoomPanel::PriceOf(*l, x, y, model->ToRoomData(x, y));
  if (auto* coins = coinPriceText.get()) coins->set_text(std::to_string(price.Coins()));
  if (auto* gems = gemPriceText.get()) gems->set_text(std::to_string(price.Gems()));
}

void UI_ModelRoomElement::CreateModelRoom() {
  TowerLobby* l = lobby.get();
  const ModelRoom* model = modelRoomData();
  if (l && model) l->tower().ChangeModelRoom(model->ToRoomData(static_cast<int>(grid.x), static_cast<int>(grid.y)));
}

}  // namespace brisora
