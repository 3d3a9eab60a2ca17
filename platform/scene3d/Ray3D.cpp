/*
 * Intersects rays with boxes and planes, giving t in multiples of the direction's length.
 */
#include "platform/scene3d/Ray3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene3d/Vec3.h"

namespace platform::scene3d {

// Clips the ray to the box's span on each axis and keeps the overlap. From z = -5 along (0, 0, 2),
// a box from -1 to 1 is entered at t = 2.
std::optional<float> RayBox(const Ray3D& ray, const Aabb& box) {
  float enter = 0, leave = std::numeric_limits<float>::max();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {box.min.x, box.min.y, box.min.z};
  const float hi[3] = {box.max.x, box.max.y, box.max.z};
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to this pair of faces can't cross them, so it must already lie between them.
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / d[a];
    float t0 = (lo[a] - o[a]) * inv, t1 = (hi[a] - o[a]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

std::optional<float> RayPlane(const Ray3D& ray, Vector3 normal, float offset) {
  const float denom = Dot(normal, ray.direction);
  if (std::fabs(denom) < 1e-12f) return std::nullopt;
  const float t = (offset - Dot(normal, ray.origin)) / denom;
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace platform::scene3d
