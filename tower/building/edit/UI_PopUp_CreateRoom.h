#pragma once
// "CreateRoom" (data: CreateRoomData): confirms a room or new walls priced by the wall edit
// panel. Its text tells a first room on a cell (the hearts refill), a room built again on a cell
// that had one, or new walls. The balance is tested again when it opens ("Assetless" instead) and
// in the step that pays; confirming pays, refills the hearts for a first room (tested before the
// cell is recorded), counts UseCoin for coins, has the tower store and build the room, then runs
// the panel's completion and closes. The loading panel shows from the payment to the end, and
// comes down on every way out.

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/records/CreateRoomData.h"

namespace brisora {

class TowerLobby;

class UI_PopUp_CreateRoom : public UI_PopUp {
 public:
  static constexpr const char* kId = "CreateRoom";
  enum class Body { FirstRoom, RoomAgain, ChangeWalls };

  CreateRoomData data;
  Body body = Body::FirstRoom;
  platform::Weak<TowerLobby> lobby;
  platform::Weak<platform::ui::Label> contentText, priceText;
  platform::Weak<platform::ui::Image> assetImage;

  static UI_PopUp_CreateRoom* Build(platform::GameObject* popUps, TowerLobby* lobby);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClickButton();
  bool isBuying() const { return buying_; }

 private:
  void Built();
  bool buying_ = false;
};

}  // namespace brisora
