/*
 * Plays the animation row named in the request on the own avatar; without an avatar the request is
 * dropped.
 */
#include "world/activities/dance/FollowDance.h"

#include "world/activities/dance/FollowDanceData.h"
#include "world/character/Character.h"

namespace brisora {

void FollowDance::InitCharFunction(CharFunctionManager& mgr) {
  CharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::FOLLOWDANCE;
}

void FollowDance::DoFunction(CharFunctionData& data) {
  // The cast is unchecked, so the request must really be a FollowDanceData.
  if (world::Character* me = MyCharacter()) me->PlayAnim(static_cast<FollowDanceData&>(data).AnimTrigger);
}

}  // namespace brisora
