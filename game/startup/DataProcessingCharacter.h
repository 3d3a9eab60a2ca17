#pragma once
// An avatar figure for the overlay that dresses itself in a fixed outfit.

#include "records/avatar/CharacterData.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class DataProcessingCharacter : public platform::Behaviour<DataProcessingCharacter> {
 public:
  CharacterData charData;  // set in the scene
  platform::Weak<CharacterDirection> charDir;

  // Finds the avatar among the children and dresses both rigs in charData.
  void InitDataProcessingCharacter();
  void PlayRandomAnim() {}
};

}  // namespace brisora
