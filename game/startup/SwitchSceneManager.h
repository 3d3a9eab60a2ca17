#pragma once
// The loading scene's controller: records that the player is between scenes.

#include "platform/core/Behaviour.h"

namespace brisora {

class SwitchSceneManager : public platform::Behaviour<SwitchSceneManager> {
 public:
  void Awake() override;
};

}  // namespace brisora
