/*
 * Projects a world point through the main camera and shifts the result to a centre-based position.
 */
#include "world/portrait/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

bool ScreenAnchor::Place(platform::ui::RectTransform& rect, platform::Vector3 world) {
  const platform::render::Camera* cam = platform::render::Camera::main();
  if (!cam) return false;
  const platform::Vector3 s = cam->WorldToScreenPoint(world);
  // Moves the origin to the screen's centre: with a camera 1080 pixels wide, x 540 becomes 0.
  rect.set_anchoredPosition({s.x - cam->pixelWidth() * 0.5f, s.y - cam->pixelHeight() * 0.5f});
  return true;
}

}  // namespace brisora
