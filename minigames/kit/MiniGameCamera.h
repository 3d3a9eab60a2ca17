#pragma once
// Fits an orthographic camera to the screen when it starts: half the visible height becomes
// 5.625 x width / height world units (single precision), so every screen shows the same width.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Camera.h"

namespace brisora {

class MiniGameCamera : public platform::Behaviour<MiniGameCamera> {
 public:
  platform::Weak<platform::render::Camera> targetCamera;  // scene

  // The size for a screen of width x height pixels.
  static float OrthographicSizeFor(float width, float height);
  void SetOrthographicSize();
  void Start() override { SetOrthographicSize(); }
};

}  // namespace brisora
