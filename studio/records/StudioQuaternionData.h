#pragma once
// A stored rotation as a quaternion {"x", "y", "z", "w"}. Studio objects turn about z only, so the
// helpers convert from and to that one angle.

#include <cmath>

#include "platform/data/Json.h"

namespace brisora {

struct StudioQuaternionData {
  float x = 0, y = 0, z = 0, w = 1;

  static StudioQuaternionData FromZAngle(float degrees) {
    const double half = degrees * 3.14159265358979323846 / 360.0;
    return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
  }
  // The turn about z in degrees, in [0, 360).
  float ZAngle() const {
    double deg = 2.0 * std::atan2(z, w) * 180.0 / 3.14159265358979323846;
    deg = std::fmod(deg, 360.0);
    if (deg < 0) deg += 360.0;
    return static_cast<float>(deg);
  }
  bool operator==(const StudioQuaternionData&) const = default;
};
BRISORA_RECORD(StudioQuaternionData, x, y, z, w)

}  // namespace brisora
