/*
 * Polls every frame until the data manager has loaded and the lobby controller, if there is one,
 * has passed its start check, then disables itself and shows the tutorial.
 */
#include "tower/building/tutorial/TowerTutorialStarter.h"

#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/core/data/M_DataManager.h"

namespace brisora {

void TowerTutorialStarter::Update() {
  const M_DataManager* data = M_DataManager::Instance();
  const S_LobbyUIController* ui = S_LobbyUIController::Instance();
  if (!data || !data->isLoaded || (ui && !ui->startChecked())) return;
  set_enabled(false);
  UI_TutorialCanvas::ShowTutorial();
}

}  // namespace brisora
