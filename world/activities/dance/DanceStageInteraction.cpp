/*
 * Turns approaching and clicking the stage's spot into requests to DanceStageManager. The
 * manager's mainDancerId decides both whether the offer appears and what a click means; no stage
 * state is kept here.
 */
#include "world/activities/dance/DanceStageInteraction.h"

#include "platform/rooms/RoomClient.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/dance/DanceStageManager.h"

namespace brisora {

bool DanceStageInteraction::CheckAbleToInteraction() {
  const DanceStageManager* stage = WorldFunctionManager::StageOf(app());
  return stage && stage->mainDancerId.empty();
}

void DanceStageInteraction::ActiveInteract(bool active) {
  // Coroutines left from an earlier showing are stopped first, so they cannot act on the new
  // state.
  StopAllCoroutines();
  if (active) ShowPanelForAWhile();
  else SetPanel(false);
}

void DanceStageInteraction::EnterOwnAvatar() {
  if (!CheckAbleToInteraction()) return;
  TryToBeMainDance(true);
  ActiveInteract(true);
}

void DanceStageInteraction::OnClickedInteraction() {
  if (RefuseBanned()) return;
  if (DanceStageManager* stage = WorldFunctionManager::StageOf(app())) {
    if (stage->mainDancerId.empty())
      stage->TryToBeMainCharacter(platform::rooms::RoomClient::Of(app()).LocalPlayer().userId());
    else if (stage->IsLocalMainDancer()) stage->LeaveMainDancer();
  }
  ActiveInteract(false);
}

}  // namespace brisora
