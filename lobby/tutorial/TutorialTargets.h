#pragma once
// What the tutorial's lobby stages point at, handed over by the lobby scene when it is built.

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

namespace brisora::tutorial {

struct TutorialTargets : platform::Service {
  static TutorialTargets& Current();

  platform::Weak<platform::ui::Button> questButton, shopButton, customButton, worldButton;
  platform::Weak<platform::GameObject> questCanvas;
};

}  // namespace brisora::tutorial
