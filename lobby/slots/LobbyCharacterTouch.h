#pragma once
// Touching the lobby figure: every visible figure plays a random lobby pose and the heart panel
// flashes.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class LobbyHeartPanel;
class PoseAnimManager;

class LobbyCharacterTouch : public platform::Behaviour<LobbyCharacterTouch> {
 public:
  std::vector<platform::Weak<PoseAnimManager>> poseAnimManager;  // scene, one per figure
  platform::Weak<LobbyHeartPanel> heartPanel;                   // scene

  void Init();
  void OnClickCharacter();

  void Start() override { Init(); }
};

}  // namespace brisora
