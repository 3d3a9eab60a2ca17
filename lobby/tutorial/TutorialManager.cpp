#include "lobby/tutorial/TutorialManager.h"

#include "lobby/tutorial/LobbyEvents.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {
void WriteFlag(bool value) {
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("hasTutorial", value);
}
}  // namespace

TutorialManager* TutorialManager::Instance() {
  return platform::App::CurrentSingleton<TutorialManager>();
}

void TutorialManager::Awake() {
  isInstance_ = app().services().ClaimSingleton(this);
  if (!isInstance_) app().Destroy(gameObject());
}

void TutorialManager::OnDestroy() {
  if (isInstance_) app().services().ReleaseSingleton(this);
}

void TutorialManager::SaveTutorialState(bool hasTutorial) {
  if (User* user = User::Instance()) user->userData.hasTutorial = hasTutorial;
  TutorialManager* manager = Instance();
  if (hasTutorial) {
    WriteFlag(true);
  } else if (manager) {
    manager->app().Destroy(manager->gameObject());
  }
}

void TutorialManager::EndTutorial() {
  if (User* user = User::Instance()) user->userData.hasTutorial = false;
  WriteFlag(false);
  LobbyEvents::Instance().OnEndTutorialEvent.Invoke();
}

int TutorialManager::GetTutorialStep() { return LocalDataLoader::Instance().GetLocalIntigerData(kTutorialStepKey); }

void TutorialManager::SetTutorialStep(int step) { LocalDataLoader::Instance().SaveLocalData(kTutorialStepKey, step); }

}  // namespace brisora
