#pragma once
// "TowerClear": offers to tear the whole tower down for half of what its rooms cost in coins
// (6000 x (floor + 1) each, whatever was paid in gems for walls). Confirming stores the refund
// and the empty tower together, rebuilds the tower and gives every piece that stood in it back to
// the unplaced furniture, then closes. The loading panel comes down on every way out.

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class TowerLobby;

class UI_PopUp_TowerClear : public UI_PopUp {
 public:
  static constexpr const char* kId = "TowerClear";

  platform::Weak<TowerLobby> lobby;
  platform::Weak<platform::ui::Label> coinAmountText;

  static UI_PopUp_TowerClear* Build(platform::GameObject* popUps, TowerLobby* lobby);
  void OpenPopUp(const SendData& sendData) override;
  void ClickTowerClear();
  int Refund();

 private:
  bool clearing_ = false;
};

}  // namespace brisora
