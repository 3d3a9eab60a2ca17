#pragma once
// An event placed at a time (seconds) of a state's clip; the animator hands it to the
// AnimationEventReceivers on its object when playback passes that time.

#include <string>

namespace platform::anim {

struct AnimationEvent {
  float time = 0;
  std::string function;  // what the receiver should do
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

}  // namespace platform::anim
