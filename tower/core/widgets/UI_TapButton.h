#pragma once
// One tab's button: tells its look that the tab is shown (onActive) or not (onInactive).

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class UI_TapButton : public platform::Behaviour<UI_TapButton> {
 public:
  platform::Event<> onActive, onInactive;

  void ControlActiveTap(bool isActive) { (isActive ? onActive : onInactive).Invoke(); }
};

}  // namespace brisora
