#pragma once
// Places an interface rect over a world point: the main camera's screen point of the point, as an
// anchored position on a reference-resolution canvas whose rect is centred. Used every frame by
// the name tags and the profile menu; it allocates nothing.

#include "platform/core/Math.h"

namespace platform::ui {
class RectTransform;
}

namespace brisora {

class ScreenAnchor {
 public:
  // False (and `rect` left) when there is no main camera.
  static bool Place(platform::ui::RectTransform& rect, platform::Vector3 world);
};

}  // namespace brisora
