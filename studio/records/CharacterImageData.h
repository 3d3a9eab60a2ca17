#pragma once
// A placed avatar image: the base placement, the pose's name (empty reads as "F_Default") and the
// avatar record as shown, expression and emoticon included.

#include <string>

#include "records/avatar/CharacterData.h"
#include "studio/records/StudioObjectData.h"

namespace brisora {

struct CharacterImageData : StudioObjectData {
  std::string characterPose;
  CharacterData characterData;
};
BRISORA_RECORD_DERIVED(CharacterImageData, StudioObjectData, characterPose, characterData)

}  // namespace brisora
