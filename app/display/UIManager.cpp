/*
 * Registers the scene's UI root as the App's singleton, then initialises the currency display if
 * one is set.
 */
#include "app/display/UIManager.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

UIManager* UIManager::Instance() {
  return platform::App::CurrentSingleton<UIManager>();
}

void UIManager::Awake() {
  // A root whose claim fails leaves before touching the display.
  if (!app().services().ClaimSingleton(this)) return;
  platform::Log::Info("UIManager wealthUIMgr.InitWealthMgr();");
  if (WealthDisplay* w = wealthUIMgr.get()) w->InitWealthMgr();
}

void UIManager::OnDestroy() { app().services().ReleaseSingleton(this); }

}  // namespace brisora
