/*
 * Maps points between world, viewport (0 to 1 across the view) and pixel coordinates for an
 * orthographic camera, and finds an app's main camera. World and screen points convert by way of
 * the viewport, with the pixel size read afresh from the target or else the registry's screen. Of
 * the transform only the position counts, so turning the camera changes no conversion. Enabling
 * and disabling keep the registry's camera list in step.
 */
#include "platform/render/Camera.h"

#include "platform/core/App.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"

namespace platform::render {

Camera* Camera::main() {
  App* app = App::CurrentOrNull();
  return app ? Main(*app) : nullptr;
}

// The first enabled camera with the tag wins; without one, the first enabled camera in registry
// order, or null.
Camera* Camera::Main(App& app) {
  auto* registry = app.services().Get<RenderRegistry>();
  if (!registry) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : registry->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const {
  if (target_) return target_->width();
  return static_cast<int>(RenderRegistry::Of(app()).screenSize().x);
}

int Camera::pixelHeight() const {
  if (target_) return target_->height();
  return static_cast<int>(RenderRegistry::Of(app()).screenSize().y);
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 c = transform().position();
  const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // With size 5 and aspect 2, halfW is 10, so a point 5 right of the camera gives 5 / 20 + 0.5 =
  // 0.75. z stays in world units, relative to the camera.
  return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Vector3 c = transform().position();
  const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Affine2D Camera::WorldToTarget(int width, int height) const {
  const Vector3 c = transform().position();
  // Pixels per world unit, on both axes. y is negated because target rows run downward: at height
  // 200 and size 5, k is 20 and a point 2 above the camera lands on row 100 - 40 = 60.
  const float k = height / (2 * orthographicSize_);
  return {k, 0, 0, -k, width / 2.0f - c.x * k, height / 2.0f + c.y * k};
}

void Camera::Render() { Renderer::Of(app()).RenderCamera(*this); }

void Camera::OnEnable() {
  if (registered_) return;
  RenderRegistry::Of(app()).AddCamera(this);
  registered_ = true;
}

void Camera::OnDisable() {
  if (!registered_) return;
  // Get, unlike Of above, is checked for null, so disabling also works once the registry is gone.
  if (auto* r = app().services().Get<RenderRegistry>()) r->RemoveCamera(this);
  registered_ = false;
}

}  // namespace platform::render
