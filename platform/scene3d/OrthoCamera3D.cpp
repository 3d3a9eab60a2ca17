/*
 * Maps between view space and target pixels, flipping y because pixel rows grow downward.
 */
#include "platform/scene3d/OrthoCamera3D.h"

namespace platform::scene3d {

Vector3 OrthoCamera3D::ViewToScreen(Vector3 v) const {
  // Height 960 and size 10 give 48, so view (1, 1) lands at (318, 432) on a 540-wide target.
  const float k = PixelsPerUnit();
  return {width_ * 0.5f + v.x * k, height_ * 0.5f - v.y * k, v.z};
}

Ray3D OrthoCamera3D::ScreenRay(Vector2 screen) const {
  const float k = PixelsPerUnit();
  const Vector3 local{(screen.x - width_ * 0.5f) / k, (height_ * 0.5f - screen.y) / k, 0};
  const Matrix4 world = node_.WorldMatrix();
  return {world.MultiplyPoint(local), world.MultiplyVector({0, 0, 1})};
}

}  // namespace platform::scene3d
