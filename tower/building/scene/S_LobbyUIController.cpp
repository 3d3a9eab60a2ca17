#include "tower/building/scene/S_LobbyUIController.h"

#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_SetName.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {

void S_LobbyUIController::Start() {
  L_Singletone<S_LobbyUIController>::Start();
  if (IsRegisteredInstance()) StartCoroutine(StartSequence());
}

platform::Routine S_LobbyUIController::StartSequence() {
  co_await platform::WaitForSeconds{kStartDelay};
  M_DataManager* data = M_DataManager::Instance();
  startChecked_ = true;
  if (data && data->dbUser.onGoingOnceGameData.IsHaveOnGoingGame()) {
    if (moveScene) moveScene(kOnceGameScene);
    co_return;
  }
  if (data && data->GetTutorialProgress() == TutorialProgress::Complete) CheckChangeUsername();
}

void S_LobbyUIController::CheckChangeUsername() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || data->dbUser.isCompletedTutorial) return;
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(UI_PopUp_SetName::kId);
}

void S_LobbyUIController::LinkAuth() {
  if (S_LoadingPanelController* panel = S_LoadingPanelController::Instance()) panel->ActiveLoadingPanel();
  // no account-link request exists here: the link fails at once, so the panel comes down
  EndLink(false);
}

void S_LobbyUIController::EndLink(bool linked) {
  if (S_LoadingPanelController* panel = S_LoadingPanelController::Instance()) panel->InactiveLoadingPanel();
  if (linked && moveScene) moveScene("LogIn");
  else platform::Log::Info("tower lobby: no account link in this build");
}

#ifdef BRISORA_DEVELOPER
void S_LobbyUIController::TestFreeHeart() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || data->dbUser.assetData.nowHeart >= VarList::maxHeartCount()) return;
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Heart, 1, true, [] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Heart);
  });
}

void S_LobbyUIController::TestFreeKey() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Key, 1, true, [] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Key);
  });
}
#endif

}  // namespace brisora
