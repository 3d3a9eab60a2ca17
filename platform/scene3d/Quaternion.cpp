/*
 * Builds, combines and reads back rotations held as quaternions. Degrees become half-angle sines
 * and cosines on the way in, and EulerAngles turns them back into degrees. The formulas assume
 * unit length, which Slerp restores after blending.
 */
#include "platform/scene3d/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/scene3d/Vec3.h"

namespace platform::scene3d {

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

// Brings -90 to 270, and folds values within 1e-4 of 360 to 0 so rounding noise doesn't read as a
// full turn.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f - 1e-4f ? 0.0f : r;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = Normalize(axis);
  const float h = degrees * kDeg * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // The rightmost factor acts first: Z, then X, then Y.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Expands q * v * inverse(q) without building a matrix; valid for unit quaternions only.
  const Vector3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float m12 = 2 * (y * z - w * x);  // row 1, column 2
  // Rounding can push the entry just past 1, where asin gives NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  const float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {  // gimbal lock: fold z into y
    // Near x = 90 or 270 only a combination of y and z is defined: Euler(90, 30, 10) reads back as
    // (90, 20, 0).
    ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    az = 0;
  }
  return {Wrap360(ax / kDeg), Wrap360(ay / kDeg), Wrap360(az / kDeg)};
}

Matrix4 Quaternion::ToMatrix(Vector3 t, Vector3 s) const {
  Matrix4 r;
  const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, xz = x * z, yz = y * z;
  const float wx = w * x, wy = w * y, wz = w * z;
  const float c[9] = {1 - 2 * (yy + zz), 2 * (xy + wz),     2 * (xz - wy),  // column 0
                      2 * (xy - wz),     1 - 2 * (xx + zz), 2 * (yz + wx),  // column 1
                      2 * (xz + wy),     2 * (yz - wx),     1 - 2 * (xx + yy)};
  const float sc[3] = {s.x, s.y, s.z};
  // Scaling whole columns applies scale before rotation. The bottom row keeps Matrix4's default.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) r.m[col * 4 + row] = c[col * 3 + row] * sc[col];
  r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z;
  return r;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; negating one picks the shorter arc.
  if (d < 0) b = {-b.x, -b.y, -b.z, -b.w}, d = -d;
  float ka = 1 - t, kb = t;
  // For nearly equal rotations sin(th) nears 0 and d may round above 1, so the linear weights
  // stay.
  if (d < 0.9995f) {
    const float th = std::acos(d), s = std::sin(th);
    ka = std::sin((1 - t) * th) / s;
    kb = std::sin(t * th) / s;
  }
  Quaternion q{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb};
  const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Angle(Quaternion a, Quaternion b) {
  const Quaternion d = a.Inverse() * b;
  const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // fabs treats q and -q alike, keeping the result within 0 to 180.
  return 2.0f * std::atan2(v, std::fabs(d.w)) / kDeg;
}

}  // namespace platform::scene3d
