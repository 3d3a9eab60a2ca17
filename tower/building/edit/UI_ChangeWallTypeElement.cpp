/*
 * Fills one wall choice with the tower's price and currency for the cell, and passes a tap on to
 * the lobby's tower as a wall change.
 */
#include "tower/building/edit/UI_ChangeWallTypeElement.h"

#include <string>

#include "platform/core/GameObject.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/loading/S_AssetGainShowController.h"

namespace brisora {

void UI_ChangeWallTypeElement::Init(WallType targetWallType, platform::Vector2 grid, const TowerData& tower) {
  const int x = static_cast<int>(grid.x), y = static_cast<int>(grid.y);
  const bool same = wallType == targetWallType;
  if (auto* price = priceText.get()) {
    price->set_text(std::to_string(same ? 0 : tower.GetCreateRoomPrice(x, y)));
    // Set in both directions, so a choice hidden by an earlier Init shows again once its type
    // differs from the room's.
    price->gameObject()->SetActive(!same);
  }
  if (auto* asset = assetImage.get()) {
    asset->set_color(S_AssetGainShowController::IconColor(tower.GetCreateRoomUsingAsset(x, y)));
    asset->gameObject()->SetActive(!same);
  }
}

void UI_ChangeWallTypeElement::CreateWall() {
  // The lobby is held weakly; when it is gone the tap does nothing.
  if (TowerLobby* l = lobby.get()) l->tower().ChangeWall(wallType);
}

}  // namespace brisora
