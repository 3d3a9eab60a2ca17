#pragma once
// The loading scene's avatar: dressed in a random built-in loading outfit, shown from the front.

#include "avatar/rig/CharacterDirection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class SwitchSceneCharacter : public platform::Behaviour<SwitchSceneCharacter> {
 public:
  platform::Weak<CharacterDirection> charDirection;  // set in the scene
  void Awake() override;
};

}  // namespace brisora
