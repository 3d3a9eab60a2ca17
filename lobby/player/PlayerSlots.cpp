/*
 * Looks the slots up through the current User on each call, so callers must check the result of
 * Get for null.
 */
#include "lobby/player/PlayerSlots.h"

#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"

namespace brisora {

CharacterSlots* PlayerSlots::Get() {
  User* user = User::Instance();
  return user ? user->characterSlots : nullptr;
}

int PlayerSlots::Count() {
  const CharacterSlots* slots = Get();
  return slots ? static_cast<int>(slots->CharacterPartsDataList().size()) : 0;
}

}  // namespace brisora
