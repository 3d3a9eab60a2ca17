#pragma once
// "LobbySetting": the tower lobby's settings: music, effects and the colour-blind display (stored
// only; the lobby has no board), the player's id, four language buttons that reload the tower
// lobby once (the language itself is chosen in the app's settings), the credits and four pages.

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/dialogs/UI_SettingSwitches.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_LobbySetting : public UI_PopUp {
 public:
  static constexpr const char* kId = "LobbySetting";
  UI_SettingSwitches switches;
  platform::Weak<platform::ui::Label> uidText;
  // Reloads the tower lobby; the tower's scene change unless the scene sets another.
  std::function<void()> reloadLobby;

  static UI_PopUp_LobbySetting* Build(platform::GameObject* canvas);

  void Start() override;
  void OpenPopUp(const SendData& sendData) override;
  void ClickChangeLanguage();
  void ClickCredit();

 private:
  void Press(int which);
  bool reloading_ = false;
};

}  // namespace brisora
