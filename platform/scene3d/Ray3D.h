#pragma once
// Rays and the analytic hit tests that stand in for colliders: ray against an axis-aligned box
// and against a plane. A hit gives the distance along the ray (direction need not be unit).

#include <optional>

#include "platform/core/Math.h"

namespace platform::scene3d {

struct Ray3D {
  Vector3 origin;
  Vector3 direction;
  Vector3 At(float t) const { return origin + direction * t; }
};

struct Aabb {
  Vector3 min;
  Vector3 max;
  Vector3 Center() const { return (min + max) * 0.5f; }
};

// Distance to the nearest entry point at t >= 0 (0 when the origin is inside), none on a miss.
std::optional<float> RayBox(const Ray3D& ray, const Aabb& box);
// The plane of points p with Dot(normal, p) = offset; none when parallel or behind the origin.
std::optional<float> RayPlane(const Ray3D& ray, Vector3 normal, float offset);

}  // namespace platform::scene3d
