/*
 * Projects a 3D point through the tower camera to pixels, rescales them to the main 2D camera's
 * pixel size and unprojects them there, with a second point one unit lower to measure the scale.
 */
#include "tower/building/sky/ParticlePlacement.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace brisora {

void ParticlePlacement::Place(platform::render::ParticleSystem& particles, platform::Vector3 world,
                              const platform::scene3d::OrthoCamera3D& camera, float widthShare) {
  const platform::render::Camera* cam2d = platform::render::Camera::main();
  if (!cam2d || camera.width() <= 0 || camera.height() <= 0) return;
  const float sx = static_cast<float>(cam2d->pixelWidth()) / camera.width();
  const float sy = static_cast<float>(cam2d->pixelHeight()) / camera.height();
  const auto toWorld2d = [&](platform::Vector3 p3) {
    const platform::Vector3 px = camera.WorldToScreen(p3);  // y down
    // The 2D camera counts y upwards, hence the flip before scaling: in a view 1000 high, y 200
    // becomes 800.
    return cam2d->ScreenToWorldPoint({px.x * sx, (camera.height() - px.y) * sy, 0});
  };
  const platform::Vector3 at = toWorld2d(world), below = toWorld2d(world - platform::Vector3{0, 1, 0});
  const float unit = std::hypot(at.x - below.x, at.y - below.y);
  // Written as a negation so that a NaN length leaves here as well as a zero one, before the
  // division below.
  if (!(unit > 0)) return;
  platform::Transform& t = particles.transform();
  t.set_position({at.x, at.y, 0});
  t.set_localScale({unit, unit, 1});
  if (widthShare > 0) {
    const float screenWidth = 2 * cam2d->orthographicSize() * cam2d->aspect();
    // The box is in local units, so dividing cancels the object's scale: share 1.2 of a screen 20
    // wide at unit 0.5 gives 48 local, 24 on screen.
    particles.shape().boxSize.x = widthShare * screenWidth / unit;
  }
}

}  // namespace brisora
