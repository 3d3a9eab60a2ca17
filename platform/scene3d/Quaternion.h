#pragma once
// Unit quaternion rotations. Euler angles are degrees applied Z, then X, then Y (the convention
// platform::Matrix4::TRS uses), so Euler(0, yaw, 0) turns about the vertical axis.

#include "platform/core/Math.h"

namespace platform::scene3d {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  // Spherical interpolation along the shorter arc; t is not clamped.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Euler degrees in [0, 360) with the same order as Euler().
  Vector3 EulerAngles() const;
  // Column-major rotation-scale-translation matrix.
  Matrix4 ToMatrix(Vector3 translation = {}, Vector3 scale = Vector3::One()) const;
};

// Angle between two rotations in degrees.
float Angle(Quaternion a, Quaternion b);

}  // namespace platform::scene3d
