/*
 * One access point to the heart advertisement: Awake claims the singleton and OnDestroy releases
 * it, while the other calls go on to the panel, or do nothing without one.
 */
#include "world/social/HeartAdManager.h"

#include "platform/core/App.h"
#include "world/social/HeartAdPanel.h"

namespace brisora {

HeartAdManager* HeartAdManager::Instance() { return platform::App::CurrentSingleton<HeartAdManager>(); }

void HeartAdManager::Awake() { app().services().ClaimSingleton(this); }
void HeartAdManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void HeartAdManager::InitHeartAdMgr() {
  if (HeartAdPanel* panel = heartAdPanel.get()) panel->InitHeartAdPanel(this);
}

void HeartAdManager::ShowHeartAdPanel() {
  if (HeartAdPanel* panel = heartAdPanel.get()) panel->Show();
}

}  // namespace brisora
