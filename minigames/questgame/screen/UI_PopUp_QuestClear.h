#pragma once
// "QuestClear" as this scene holds it until the quest rewards come: the cleared quest's notice and
// the way back to the app's lobby through the quest scene's fade.

#include "platform/core/Weak.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class QuestGameScreen;

class UI_PopUp_QuestClear : public UI_PopUp {
 public:
  static constexpr const char* kId = "QuestClear";
  static UI_PopUp_QuestClear* Build(platform::GameObject* canvas, QuestGameScreen* screen);
  void ClickGoLobby();

  platform::Weak<QuestGameScreen> screen;
};

}  // namespace brisora
