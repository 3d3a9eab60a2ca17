#pragma once
// "RateUs": invites the player to rate the game. The rate button closes the dialog and opens the
// store page; it and the close button act once per opening.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_RateUs : public UI_PopUp {
 public:
  static constexpr const char* kId = "RateUs";
  bool isClosed = false;

  static UI_PopUp_RateUs* Build(platform::GameObject* canvas);
  void OpenPopUp(const SendData& sendData) override;
  void ClickClosePopUp();
  void ClickRate();
};

}  // namespace brisora
