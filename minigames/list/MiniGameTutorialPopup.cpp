/*
 * Writes the chosen game's translated rules into the label, then switches the popup on; closing
 * just switches it off.
 */
#include "minigames/list/MiniGameTutorialPopup.h"

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

void MiniGameTutorialPopup::Open(MiniGameType miniGameType) {
  platform::ui::Label* rules = popupIndexImage.get();
  // Open(int) can pass a value that matches neither game; the popup then opens with the text it
  // had.
  if (rules && miniGameType == MiniGameType::BLOCK_POP) rules->set_text(LanguageManager::TranslateLanguage(blockpopSprite));
  if (rules && miniGameType == MiniGameType::THREE_SORT)
    rules->set_text(LanguageManager::TranslateLanguage(threeSortSprite));
  gameObject()->SetActive(true);
}

void MiniGameTutorialPopup::Close() { gameObject()->SetActive(false); }

}  // namespace brisora
