#pragma once
// "GameOver": a quest that ended without being completed. It shows the quest's consolation amount
// in place of the "&x" of its text and leads back to the app's lobby through the quest scene's fade.

#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class QuestGameScreen;

class UI_PopUp_GameOver : public UI_PopUp {
 public:
  static constexpr const char* kId = "GameOver";

  static UI_PopUp_GameOver* Build(platform::GameObject* canvas, QuestGameScreen* screen);
  void OpenPopUp(const SendData& sendData) override;
  void ClickGoLobby();

  platform::Weak<platform::ui::Label> gainCoinText;
  platform::Weak<QuestGameScreen> screen;
};

}  // namespace brisora
