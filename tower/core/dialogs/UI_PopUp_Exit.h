#pragma once
// "Exit": asks whether to quit; toggled by the back key. Its close and quit buttons act once per
// opening: quitting during the close animation does nothing.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Exit : public UI_PopUp {
 public:
  static constexpr const char* kId = "Exit";
  bool isClosed = false;

  static UI_PopUp_Exit* Build(platform::GameObject* canvas);
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void ClickQuit();
};

}  // namespace brisora
