/*
 * Puts the avatar into and out of the main dancer's state. DoFunction keeps the request record,
 * and that pointer being set is what marks the dance as running for DoCharBehaviour; DoneFunction
 * clears it. Whether the local player leads is asked of the stage manager, not stored here.
 */
#include "world/activities/dance/DanceStageFunction.h"

#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/dance/DanceStageInteraction.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/character/CharMoveManager.h"
#include "world/character/Character.h"

namespace brisora {

void DanceStageFunction::InitCharFunction(CharFunctionManager& mgr) {
  CharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::DANCE_STAGE;
}

void DanceStageFunction::SetAbleMove(bool able) {
  if (world::Character* c = character())
    if (CharMoveManager* move = c->charMoveMgr.get()) move->ableMove = able;
}

void DanceStageFunction::DoFunction(CharFunctionData& data) {
  if (data.charFunctionType != CharFunctionType::DANCE_STAGE) return;
  if (world::Character* c = character()) c->SetCharacterState(WorldCharState::DANCE);
  functionData = &data;
  const DanceStageManager* stage = WorldFunctionManager::StageOf(app());
  if (stage && stage->IsLocalMainDancer()) SetAbleMove(false);
}

void DanceStageFunction::DoCharBehaviour(const CharBehaviour& cB) {
  // Outside a dance, or for a command other than a move, there is nothing to offer.
  if (!functionData || cB.characterBehaviour != CharacterBehaviour::START_MOVE) return;
  const DanceStageManager* stage = WorldFunctionManager::StageOf(app());
  if (!stage || !stage->IsLocalMainDancer()) return;
  if (DanceStageInteraction* spot = stage->interaction.get()) {
    spot->TryToBeMainDance(false);
    spot->ActiveInteract(true);
  }
}

void DanceStageFunction::DoneFunction(CharFunctionData& data) {
  if (data.charFunctionType != CharFunctionType::DANCE_STAGE) return;
  if (world::Character* c = character()) c->SetCharacterState(WorldCharState::NORMAL);
  functionData = nullptr;
  // Unlocks without asking who leads: OnRoomPropertiesUpdate replaces mainDancerId before it ends
  // the dance, so such a test would fail and leave the avatar locked.
  SetAbleMove(true);
}

}  // namespace brisora
