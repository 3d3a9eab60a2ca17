/*
 * Decides whether the player still has to choose a nickname. CheckUserNick clears InitNick and
 * opens the panel for an empty name; the panel calls CompleteNick once the name is taken, which
 * sets the flag.
 */
#include "game/startup/NickManager.h"

#include "game/startup/NickPanel.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

NickManager* NickManager::Instance() {
  return platform::App::CurrentSingleton<NickManager>();
}

void NickManager::Awake() { app().services().ClaimSingleton(this); }
void NickManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void NickManager::InitNickMgr() {
  if (NickPanel* p = nickPanel.get()) p->ActivePanel(false);
}

void NickManager::CheckUserNick() {
  User* u = User::Instance();
  // Without a user record the name counts as settled and the panel stays closed.
  if (u && u->userData.name.empty()) {
    InitNick = false;
    OpenNickPanel();
  } else {
    InitNick = true;
  }
}

void NickManager::OpenNickPanel() {
  if (NickPanel* p = nickPanel.get()) p->ActivePanel(true);
}

void NickManager::CompleteNick() {
  platform::Log::Info("nickname complete");
  InitNick = true;
}

}  // namespace brisora
