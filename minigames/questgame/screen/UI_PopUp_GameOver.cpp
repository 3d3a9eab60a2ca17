/*
 * Assembles the window that closes a failed quest and fills in its coin amount as it opens. Build
 * must run before OpenPopUp, because it sets the label and the screen that the later methods
 * reach. A press on the lobby button goes to ClickGoLobby, which plays the click sound and hands
 * the leaving to the quest screen.
 */
#include "minigames/questgame/screen/UI_PopUp_GameOver.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "minigames/questgame/QuestText.h"
#include "minigames/questgame/screen/QuestGameScreen.h"
#include "tower/core/config/VarList.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {
using K = UiKit;
using Kit = TowerPopUpKit;
}  // namespace

UI_PopUp_GameOver* UI_PopUp_GameOver::Build(platform::GameObject* canvas, QuestGameScreen* screen) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_GameOver>(canvas, kId, {900, 760}, "quest_game_over_title", &window);
  self->screen = screen;
  self->gainCoinText = K::Text("gainCoinText", window, {{800, 200}, {0, 60}}, {.size = 48},
                               LanguageManager::TranslateLanguage("quest_game_over_coin"));
  // The click handler holds the popup weakly, so a press that comes after the popup is destroyed
  // does nothing.
  Kit::ActionButton("lobbyButton", window, {{500, 140}, {0, -230}}, "block_result_lobby")
      ->onClick.Add(platform::Weak<UI_PopUp_GameOver>(self), [w = platform::Weak<UI_PopUp_GameOver>(self)] {
        if (UI_PopUp_GameOver* p = w.get()) p->ClickGoLobby();
      });
  if (platform::GameObject* close = window->FindChild("btnClose")) close->SetActive(false);  // left by its button only
  return self;
}

void UI_PopUp_GameOver::OpenPopUp(const SendData& sendData) {
  // The number goes into the label before the base class opens the window, so the placeholder is
  // not seen.
  if (platform::ui::Label* text = gainCoinText.get())
    text->set_text(QuestText::Replace(text->text(), "&x", std::to_string(VarList::questDefaultCoinRewardAmount)));
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_GameOver::ClickGoLobby() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (QuestGameScreen* s = screen.get()) s->ClickGoLobby();
}

}  // namespace brisora
