/*
 * Builds, multiplies, applies and inverts column-major matrices: row r of column c is m[c * 4 +
 * r], with the translation in m[12] to m[14]. Vectors are columns, so in A * B the matrix B acts
 * first. Applying and inverting take the bottom row to be 0 0 0 1 without reading it.
 */
#include "platform/core/Math.h"

namespace platform {

Matrix4 Matrix4::TRS(Vector3 t, Vector3 e, Vector3 s) {
  const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  // R = Ry * Rx * Rz
  const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  Matrix4 r;
  // Each rotation column is scaled by one factor, so scale acts before rotation. With a z angle of
  // 90 and s.x = 2, the point (1, 0, 0) goes to (0, 2, 0) plus t.
  r.m[0] = r00 * s.x; r.m[1] = r10 * s.x; r.m[2] = r20 * s.x; r.m[3] = 0;
  r.m[4] = r01 * s.y; r.m[5] = r11 * s.y; r.m[6] = r21 * s.y; r.m[7] = 0;
  r.m[8] = r02 * s.z; r.m[9] = r12 * s.z; r.m[10] = r22 * s.z; r.m[11] = 0;
  r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
  return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out, as suits directions and offsets.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4 Matrix4::InverseAffine() const {
  // Inverse of the upper 3x3 by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Matrix4 r;
  // A scale of 0 on one axis makes the determinant 0; the result is then the identity, not a
  // division by zero.
  if (std::fabs(det) < 1e-12f) return r;
  const float inv = 1.0f / det;
  r.m[0] = A * inv; r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
  r.m[1] = B * inv; r.m[5] = (a * i - c * g) * inv; r.m[9] = -(a * f - c * d) * inv;
  r.m[2] = C * inv; r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
  // The inverse must undo the translation after the inverse 3x3 has acted on it: scale 2 with x
  // offset 4 gives scale 0.5 and offset -2, which takes 4 back to 0.
  const Vector3 t = r.MultiplyVector({m[12], m[13], m[14]});
  r.m[12] = -t.x; r.m[13] = -t.y; r.m[14] = -t.z;
  return r;
}

}  // namespace platform
