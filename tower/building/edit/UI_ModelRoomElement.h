#pragma once
// One model room of the model-room panel: its name and its total price for a cell in coins and
// gems (the cell's walls plus the furniture the player lacks); a tap shows it in the preview.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/building/edit/ModelRoomPrice.h"
#include "tower/building/furniture/FurnitureCatalog.h"

namespace brisora {

class TowerLobby;

class UI_ModelRoomElement : public platform::Behaviour<UI_ModelRoomElement> {
 public:
  int index = 0;  // in the catalogue's model rooms
  platform::Weak<platform::ui::Label> coinPriceText, gemPriceText;
  platform::Weak<TowerLobby> lobby;
  platform::Vector2 grid{};
  ModelRoomPrice price;

  const ModelRoom* modelRoomData() const;
  void SetGrid(platform::Vector2 cell);
  void CreateModelRoom();
};

}  // namespace brisora
