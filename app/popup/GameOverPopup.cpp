/*
 * Holds a base claim on the back key and answers it with the shared yes-or-no popup. `isOpen`
 * records that the question was put up; a press closes it only if the popup is active as well, and
 * otherwise asks again.
 */
#include "app/popup/GameOverPopup.h"

#include "app/base/LanguageManager.h"
#include "app/popup/BackKey.h"
#include "app/popup/PopUpManager.h"
#include "platform/core/App.h"

namespace brisora {

void GameOverPopup::Awake() {
  // Base claims fire once per press, so holding the key does not flip the question open and shut.
  BackKey::Of(app()).ClaimBase(this, [this] { OnBackKey(); });
}

void GameOverPopup::OnBackKey() {
  // Another question may have taken the popup meanwhile.
  if (isOpen && PopUpManager::CheckActivePopUp(PopUpType::YES_OR_NO)) Close();
  else OpenPopup();
}

void GameOverPopup::OpenPopup() {
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_quitgame_title"),
                          LanguageManager::TranslateLanguage("popup_quitgame_contents"),
                          PopUpManager::ResultAction([this](CallbackResult r) { OnCallback(r); }));
  isOpen = true;
}

void GameOverPopup::Close() {
  PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
  isOpen = false;
}

void GameOverPopup::OnCallback(CallbackResult result) {
  if (result == CallbackResult::YES) app().RequestQuit();
  else Close();
}

}  // namespace brisora
