/*
 * Toggles a yes-or-no popup with the Escape key and routes its answer: yes requests the quit, any
 * other result closes it. The isOpen flag, set by OpenPopup and cleared by Close, decides what the
 * next press does.
 */
#include "game/startup/GameOverPopup.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "platform/core/App.h"
#include "platform/input/Input.h"

namespace brisora {

void GameOverPopup::Update() {
  if (!platform::input::Input::Of(app()).GetKeyDown(platform::input::Key::Escape)) return;
  if (isOpen) Close();
  else OpenPopup();
}

void GameOverPopup::OpenPopup() {
  // The popup may answer after this object is gone; the weak handle turns that late answer into
  // nothing.
  platform::Weak<GameOverPopup> self(this);
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, LanguageManager::TranslateLanguage("popup_quitgame_title"),
                          LanguageManager::TranslateLanguage("popup_quitgame_contents"),
                          PopUpManager::ResultAction([self](CallbackResult r) {
                            if (GameOverPopup* p = self.get()) p->OnCallback(r);
                          }));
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
