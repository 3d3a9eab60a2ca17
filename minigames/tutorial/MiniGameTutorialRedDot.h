#pragma once
// The red dot on the way to the mini-game list: hidden once the list's dialog has been seen.

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace brisora {

class MiniGameTutorialRedDot : public platform::Behaviour<MiniGameTutorialRedDot> {
 public:
  // The dot, "miniGameTutorialRedDot", on the corner of the button that leads to the list.
  static MiniGameTutorialRedDot* AddTo(platform::GameObject* button);

  void Start() override;
};

}  // namespace brisora
