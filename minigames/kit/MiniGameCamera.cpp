/*
 * Derives the camera's size from the screen's pixel sides and sets it; without a camera nothing
 * happens.
 */
#include "minigames/kit/MiniGameCamera.h"

#include "platform/render/Screen.h"

namespace brisora {

float MiniGameCamera::OrthographicSizeFor(float width, float height) {
  // For 1080 x 1920: 1080 / 213.33 = 5.0625, times 0.0625 is 0.3164, and times 10 is 3.164.
  float size = width / (height / 9.0f) * 0.0625f;
  size *= 10.0f;
  return size;
}

void MiniGameCamera::SetOrthographicSize() {
  platform::render::Camera* camera = targetCamera.get();
  if (!camera) return;
  camera->set_orthographicSize(OrthographicSizeFor(static_cast<float>(platform::render::Screen::width()),
                                                   static_cast<float>(platform::render::Screen::height())));
}

}  // namespace brisora
