/*
 * Looks up the avatar below this object and gives its front and side figures the same outfit,
 * skipping whichever is missing.
 */
#include "game/startup/DataProcessingCharacter.h"

namespace brisora {

void DataProcessingCharacter::InitDataProcessingCharacter() {
  charDir = gameObject()->GetComponentInChildren<CharacterDirection>(true);
  CharacterDirection* dir = charDir.get();
  if (!dir) return;
  if (auto* front = dir->FrontCharacter()) front->SetPartsData(charData);
  if (auto* side = dir->SideCharacter()) side->SetPartsData(charData);
}

}  // namespace brisora
