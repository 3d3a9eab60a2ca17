#pragma once
// The avatar image that the pose, expression and emoticon buttons change: the selection when it
// is one, else null.

#include "studio/editing/StudioObjectScaler.h"
#include "studio/objects/CharacterImage.h"

namespace brisora {

inline CharacterImage* SelectedCharacterImage() {
  return dynamic_cast<CharacterImage*>(StudioObjectScaler::TargetGraffitiObject());
}

}  // namespace brisora
