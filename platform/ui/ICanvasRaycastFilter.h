#pragma once
// A component that can refuse a UI hit on its object or below it.

#include "platform/core/Math.h"

namespace platform::ui {

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // `screenPoint` in screen points (reference pixels, bottom-left origin).
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace platform::ui
