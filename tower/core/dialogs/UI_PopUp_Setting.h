#pragma once
// The play scenes' settings dialog: music, effects and the colour-blind display (its switch tells
// the board at once, over the bus), continue (once per opening) and, from quest play, back to the
// lobby. Its id is the scene's choice (kId unless built with another).

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "tower/core/dialogs/UI_SettingSwitches.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Setting : public UI_PopUp {
 public:
  static constexpr const char* kId = "Setting";
  UI_SettingSwitches switches;
  bool isClose = false;
  // The quest scene's way back to the lobby (its fade and scene load); none in other scenes.
  std::function<void()> goLobbyFromQuestGame;

  static UI_PopUp_Setting* Build(platform::GameObject* canvas, const std::string& id = kId);

  void OpenPopUp(const SendData& sendData) override;
  void OnOffBgm() { switches.OnOffBgm(); }
  void OnOffSfx() { switches.OnOffSfx(); }
  void OnOffColorBlindMode();
  void ClickContinue();
  void ClickLobbyFromQuestGame();

 private:
  void Press(int which);
};

}  // namespace brisora
