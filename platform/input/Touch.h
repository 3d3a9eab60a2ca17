#pragma once
// One finger on the screen this frame. Positions are screen points: reference pixels with
// (0, 0) at the bottom-left corner. The mouse is finger 0.

#include "platform/core/Math.h"

namespace platform::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;    // where the finger went down
  Vector2 deltaPosition;  // since the last frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  // Made up by a gesture emulation (wheel pinch, mirrored finger): UI events ignore it.
  bool synthetic = false;
};

}  // namespace platform::input
