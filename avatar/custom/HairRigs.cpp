/*
 * Looks the rigs up afresh on each call through manager, character and avatar; a missing link on
 * the way gives two nulls, so callers have to test what they get.
 */
#include "avatar/custom/HairRigs.h"

#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/rig/CharacterDirection.h"

namespace brisora {

std::array<CharacterCody::Character*, 2> HairRigs::Both() {
  CustomManager* manager = CustomManager::Instance();
  brisora::CustomCharacter* character = manager ? manager->CustomCharacter() : nullptr;
  brisora::CharacterDirection* avatar = character ? character->CharacterDirection() : nullptr;
  if (!avatar) return {nullptr, nullptr};
  return {avatar->FrontCharacter(), avatar->SideCharacter()};
}

}  // namespace brisora
