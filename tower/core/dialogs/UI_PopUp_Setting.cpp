/*
 * Connects the settings switches and two exit buttons to their actions. The switches report an
 * index to Press, which picks the handler; the state itself lives in the switches member.
 */
#include "tower/core/dialogs/UI_PopUp_Setting.h"

#include "tower/core/events/EventManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_Setting* UI_PopUp_Setting::Build(platform::GameObject* canvas, const std::string& id) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Setting>(canvas, id, {860, 820}, "tower_setting_title", &window);
  self->switches.Build(window, 200, self, &UI_PopUp_Setting::Press);
  Kit::Bind(Kit::ActionButton("btnContinue", window, {{340, 120}, {-190, -270}}, "tower_continue"), self,
            &UI_PopUp_Setting::ClickContinue);
  Kit::Bind(Kit::ActionButton("btnLobbyFromQuest", window, {{340, 120}, {190, -270}}, "tower_to_lobby"), self,
            &UI_PopUp_Setting::ClickLobbyFromQuestGame);
  return self;
}

// The index is the switch's number: 0 music, 1 effects, 2 colour-blind display. Another value only
// makes the click sound.
void UI_PopUp_Setting::Press(int which) {
  Kit::Sfx(SFX::ButtonClick);
  if (which == 0) OnOffBgm();
  if (which == 1) OnOffSfx();
  if (which == 2) OnOffColorBlindMode();
}

void UI_PopUp_Setting::OpenPopUp(const SendData& sendData) {
  isClose = false;
  UI_PopUp::OpenPopUp(sendData);
  switches.ShowMarks();
}

// The event carries the state the switch returns after the change, so listeners need not ask for
// it.
void UI_PopUp_Setting::OnOffColorBlindMode() {
  const bool on = switches.OnOffColorBlindMode();
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::CHANGE_COLOR_BLIND_MODE, this, on);
}

void UI_PopUp_Setting::ClickContinue() {
  if (isClose) return;
  isClose = true;
  ClosePopUp();
}

// Without a handler the press does nothing, and isClose is left untouched.
void UI_PopUp_Setting::ClickLobbyFromQuestGame() {
  if (goLobbyFromQuestGame) goLobbyFromQuestGame();
}

}  // namespace brisora
