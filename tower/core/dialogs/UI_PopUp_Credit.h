#pragma once
// "Credit": who made the game; closing acts once per opening.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Credit : public UI_PopUp {
 public:
  static constexpr const char* kId = "Credit";
  bool isClicked = false;

  static UI_PopUp_Credit* Build(platform::GameObject* canvas);
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
};

}  // namespace brisora
