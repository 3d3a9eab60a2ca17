/*
 * Waits one frame, then turns a pending rating request into one opening of the rate dialog.
 */
#include "tower/core/scene/TowerLobbyStandInEntry.h"

#include "tower/core/dialogs/UI_PopUp_RateUs.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

platform::Routine TowerLobbyStandInEntry::Enter() {
  co_await platform::NextFrame{};  // the dialogs have hidden themselves
  M_GameManager* game = M_GameManager::Instance();
  if (!game || !game->isTurnRateUs) co_return;
  // Cleared before opening, so the same request cannot open the dialog twice.
  game->isTurnRateUs = false;
  TowerPopUpKit::Open(UI_PopUp_RateUs::kId);
}

}  // namespace brisora
