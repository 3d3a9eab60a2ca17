/*
 * Assembles the window for a completed quest: a title, a fixed translated text and one lobby
 * button. The button leads to ClickGoLobby, which plays the click sound and leaves the scene
 * change to the quest screen set by Build.
 */
#include "minigames/questgame/screen/UI_PopUp_QuestClear.h"

#include "app/base/LanguageManager.h"
#include "minigames/questgame/screen/QuestGameScreen.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

UI_PopUp_QuestClear* UI_PopUp_QuestClear::Build(platform::GameObject* canvas, QuestGameScreen* screen) {
  platform::GameObject* window = nullptr;
  auto* self = TowerPopUpKit::Make<UI_PopUp_QuestClear>(canvas, kId, {900, 700}, "quest_clear_title", &window);
  self->screen = screen;
  UiKit::Text("contentText", window, {{800, 200}, {0, 60}}, {.size = 48},
              LanguageManager::TranslateLanguage("quest_clear_contents"));
  // One weak handle serves both as the listener's owner and as the captured target, so the handler
  // never touches a destroyed popup.
  const platform::Weak<UI_PopUp_QuestClear> weak(self);
  TowerPopUpKit::ActionButton("questClearLobbyButton", window, {{500, 140}, {0, -200}}, "block_result_lobby")
      ->onClick.Add(weak, [weak] {
        if (UI_PopUp_QuestClear* p = weak.get()) p->ClickGoLobby();
      });
  if (platform::GameObject* close = window->FindChild("btnClose")) close->SetActive(false);  // left by its button only
  return self;
}

void UI_PopUp_QuestClear::ClickGoLobby() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  // The screen is held weakly too; once it is gone, the click just makes its sound.
  if (QuestGameScreen* s = screen.get()) s->ClickGoLobby();
}

}  // namespace brisora
