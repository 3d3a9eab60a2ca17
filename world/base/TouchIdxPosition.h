#pragma once
// One tracked finger of the world's touch input: whether it is tracked, where it is in world units
// and in screen points, and this frame's touch snapshot.

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace brisora {

struct TouchIdxPosition {
  bool IsOn = false;
  platform::Vector2 WorldPosition;
  platform::Vector2 ScreenPosition;
  platform::input::Touch touch;
};

}  // namespace brisora
