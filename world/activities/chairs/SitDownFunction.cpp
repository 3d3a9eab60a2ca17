/*
 * Makes one command work as a toggle: DoFunction stands a sitting avatar up, and otherwise asks
 * ChairManager for the seat. ChairManager answers through TryToSitDown, and a grant leads on to
 * SitDown. isSitting turns true only there, so an avatar whose claim is still waiting counts as
 * standing. SitDown also records vec2BeforeSit and curChair, which StandUp needs to put the avatar
 * back and free the seat.
 */
#include "world/activities/chairs/SitDownFunction.h"

#include "avatar/pose/WorldAnimContainer.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairInteract.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/character/CharMoveManager.h"
#include "world/character/Character.h"

namespace brisora {

void SitDownFunction::InitCharFunction(CharFunctionManager& mgr) {
  CharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::SITDOWN;
  charAnim_F_SitDown = CharStartAnim(WorldAnimContainer::GetWorldAnimData("F_SitDown"));
  charAnim_S_SitDown = CharStartAnim(WorldAnimContainer::GetWorldAnimData("S_SitDown"));
  charAnim_F_Idle = CharStartAnim(WorldAnimContainer::GetWorldAnimData("F_Idle"));
}

void SitDownFunction::DoCharBehaviour(const CharBehaviour& cB) {
  if (cB.characterBehaviour == CharacterBehaviour::START_ANIM || !isSitting) return;
  if (ChairInteract* spot = sitDownFunctionData.chairInteract.get()) spot->ActiveInteract(true);
}

void SitDownFunction::DoFunction(CharFunctionData& data) {
  if (isSitting) {
    StandUp();
    return;
  }
  // The cast is unchecked, so only SITDOWN data may be routed here. The copy is needed because the
  // caller's record may be a local, as in MultiChairInteract, while the seat and spot are read
  // again after the answer.
  sitDownFunctionData = static_cast<SitDownFunctionData&>(data);
  ChairManager* chairs = WorldFunctionManager::ChairsOf(app());
  if (!chairs) return;
  // A refusal can arrive inside this call, a grant only with a later room report.
  chairs->TryToSitDown(sitDownFunctionData.chair.get(),
                       platform::Owned(platform::Owner(this), [this](bool granted) { TryToSitDown(granted); }));
}

void SitDownFunction::TryToSitDown(bool granted) {
  world::Character* c = character();
  const bool mine = c && c->IsMine();
  if (!granted) {
    if (mine) ActivityFx::Sound(SoundName::Click);
    return;
  }
  if (mine) ActivityFx::Sound(SoundName::SitDown);
  SitDown();
}

// Both sides share one sit animation and differ only in the direction set before it; FRONT has its
// own.
void SitDownFunction::Face(const Chair& chair) {
  world::Character& c = *character();
  switch (chair.chairDirection) {
    case ChairDirection::R_SIDE:
      c.SetDirection(WorldCharacterDirection::R_S);
      CharFunctionManager::Route(c, charAnim_S_SitDown);
      break;
    case ChairDirection::L_SIDE:
      c.SetDirection(WorldCharacterDirection::L_S);
      CharFunctionManager::Route(c, charAnim_S_SitDown);
      break;
    case ChairDirection::FRONT:
      c.SetDirection(WorldCharacterDirection::F);
      CharFunctionManager::Route(c, charAnim_F_SitDown);
      break;
  }
}

void SitDownFunction::SitDown() {
  world::Character* c = character();
  Chair* chair = sitDownFunctionData.chair.get();
  if (!c || !chair) return;
  // Must be read before the move at the end, or the seat's position would be kept as the place to
  // return to.
  vec2BeforeSit = ActivityFx::Flat(c->transform().position());
  curChair = chair;
  c->SetCharacterState(WorldCharState::SITDOWN);
  CharMoveManager* move = c->charMoveMgr.get();
  if (move) move->StopMove();
  isSitting = true;
  Face(*chair);
  QuestEvents::CallQuestEvent(QuestGoalType::SIT_CHAIR, 1);
  // Saves the standing place, not the seat: an avatar at (2, 1) that sits at (5, 3) keeps 2 and 1
  // as its saved position.
  ActivityFx::SaveOwnPosition(vec2BeforeSit);
  if (move) move->MoveToVecImmediately(chair->GetChairPos());
}

void SitDownFunction::StandUp() {
  world::Character* c = character();
  // The seat is freed before the test for the avatar, so it does not stay taken when the avatar is
  // gone.
  if (ChairManager* chairs = WorldFunctionManager::ChairsOf(app()); chairs && curChair)
    chairs->ReleaseChair(curChair->sitDownChairIdx);
  isSitting = false;
  if (!c) return;
  c->SetCharacterState(WorldCharState::NORMAL);
  ActivityFx::Sound(SoundName::StandUp);
  CharFunctionManager::Route(*c, charAnim_F_Idle);
  ActivityFx::SaveOwnPosition(vec2BeforeSit);
  if (CharMoveManager* move = c->charMoveMgr.get()) move->MoveToVecImmediately(vec2BeforeSit);
  curChair = nullptr;
}

}  // namespace brisora
