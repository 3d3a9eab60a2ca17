#pragma once
// "CreateModelRoom" (data: CreateModelRoomData): confirms a model room priced by the model-room
// panel: the walls in their currency, the lacking furniture in coins and, when any, in gems. The
// balance is tested again when it opens ("Assetless" instead) and in the step that pays;
// confirming pays, refills the hearts for a first room on a never-built cell, counts
// CollectFurniture (the lacking kinds) and UseCoin, buys every lacking piece (BUY_FURNITURE per
// kind), has the tower store and build the room, then runs the panel's completion, marks the
// model room's pieces placed and closes. The loading panel comes down on every way out.

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/records/CreateModelRoomData.h"

namespace brisora {

class TowerLobby;

class UI_PopUp_CreateModelRoom : public UI_PopUp {
 public:
  static constexpr const char* kId = "CreateModelRoom";

  CreateModelRoomData data;
  platform::Weak<TowerLobby> lobby;
  platform::Weak<platform::ui::Image> wallUseAssetImage;
  platform::Weak<platform::ui::Label> wallPriceText, furnitureCoinPriceText, furnitureGemPriceText;
  platform::Weak<platform::GameObject> furnitureGemPriceObject;
  // Shows the tower tutorial again after a model room built while it waits at CreateRoom.
  std::function<void()> showTutorial;

  static UI_PopUp_CreateModelRoom* Build(platform::GameObject* popUps, TowerLobby* lobby);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClickButton();
  int Coins() const;
  int Gems() const;

 private:
  void Paid();
  void Built();
  bool buying_ = false;
};

}  // namespace brisora
