/*
 * Offers the player's own avatar a sit or stand button at one seat and turns a press into a
 * command. The avatar's state picks the meaning: NORMAL means sit, anything else stand. A press
 * fills sitDownFuncData, and Send routes the command, hides the button and refreshes the chair
 * spots.
 */
#include "world/activities/chairs/ChairInteract.h"

#include "platform/core/GameObject.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/character/Character.h"

namespace brisora {

void ChairInteract::InitApprochInteract() {
  chair = gameObject()->GetComponent<Chair>();
  // The command points at sitDownFuncData, so what a later press writes there travels with it;
  // this must run before the first press.
  charStartFunc.charFunctionData = &sitDownFuncData;
}

ChairManager* ChairInteract::Chairs() { return WorldFunctionManager::ChairsOf(platform::App::Current()); }

bool ChairInteract::OwnAvatarNormal() {
  const world::Character* me = MyCharacter();
  return me && me->GetWorldCharState() == WorldCharState::NORMAL;
}

bool ChairInteract::CheckAbleToInteraction() {
  ChairManager* chairs = Chairs();
  return chairs && chairs->CheckAbleToSitDown(chair.get()) && OwnAvatarNormal();
}

void ChairInteract::ActiveInteract(bool active) {
  if (!active) {
    SetPanel(false);
    return;
  }
  labelKey = OwnAvatarNormal() ? "word_sit" : "word_stand";
  ShowPanelForAWhile();
}

void ChairInteract::OnClickedInteraction() {
  if (RefuseBanned()) return;
  // The state is read again at the press, as it may have changed since the label was chosen.
  const bool sit = OwnAvatarNormal();
  ChairManager* chairs = Chairs();
  // Only sitting needs a free seat; standing up goes ahead even without a chair manager.
  if (sit && !(chairs && chairs->CheckAbleToSitDown(chair.get()))) {
    // Taken since the button showed.
    ActivityFx::Sound(SoundName::Click);
    ActiveInteract(false);
    return;
  }
  sitDownFuncData.chair = sit ? chair.get() : nullptr;
  sitDownFuncData.isSitDown = sit;
  sitDownFuncData.chairInteract = this;
  Send(charStartFunc);
}

void ChairInteract::Send(CharStartFunction& cmd) {
  // Without an avatar nothing is routed, but the button is still hidden and the spots are
  // refreshed.
  if (world::Character* me = MyCharacter()) CharFunctionManager::Route(*me, cmd);
  ActiveInteract(false);
  if (ApprochInteractManager* spots = ApprochInteractManager::Instance())
    spots->UpdateApprochInteracts(ApprochInteractType::CHAIR);
}

}  // namespace brisora
