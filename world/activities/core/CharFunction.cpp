/*
 * Ties an activity to its avatar through the manager stored in InitCharFunction; an override must
 * call the base, or character() stays null.
 */
#include "world/activities/core/CharFunction.h"

#include "world/activities/core/CharFunctionManager.h"
#include "world/character/CharacterManager.h"

namespace brisora {

void CharFunction::InitCharFunction(CharFunctionManager& mgr) { charFunctionMgr = &mgr; }

world::Character* CharFunction::character() const {
  const CharFunctionManager* mgr = charFunctionMgr.get();
  return mgr ? mgr->character.get() : nullptr;
}

world::Character* CharFunction::MyCharacter() {
  CharacterManager* mgr = CharacterManager::Instance();
  return mgr ? mgr->myCharacter.get() : nullptr;
}

}  // namespace brisora
