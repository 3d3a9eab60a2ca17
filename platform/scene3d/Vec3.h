/*
 * Small vector helpers shared by the quaternion and ray code.
 */
#pragma once
// Vector operations the 3D code needs beyond platform::Vector3.

#include <cmath>

#include "platform/core/Math.h"

namespace platform::scene3d {

inline constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Vectors no longer than 1e-12 give zero instead of a division by almost nothing, so the result
// isn't always unit length.
inline Vector3 Normalize(Vector3 v) {
  const float m = v.Magnitude();
  return m > 1e-12f ? v / m : Vector3{};
}
// Compares per axis, not by distance; a NaN component makes it false.
inline bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

}  // namespace platform::scene3d
