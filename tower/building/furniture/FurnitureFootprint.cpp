/*
 * Splits a piece's floor size around its pivot for each direction and shifts the result to a cell
 * to get its box.
 */
#include "tower/building/furniture/FurnitureFootprint.h"

#include <cmath>

namespace brisora {

FurnitureFootprint FurnitureFootprint::For(platform::Vector3 s, int d) {
  const auto fl = [](float v) { return std::floor(v / 2); };
  const auto ce = [](float v) { return std::ceil(v / 2); };
  // Directions 1 and 3 swap x and z, and an odd size puts its extra cell on a side that depends on
  // the direction. Size x = 3, z = 2 gives low (1, 1), high (2, 1) in direction 0, and low (1, 2),
  // high (1, 1) in direction 1.
  switch (d) {
    case 0: return {{fl(s.x), 0, fl(s.z)}, {s.x - fl(s.x), 0, s.z - fl(s.z)}, true};
    case 1: return {{fl(s.z), 0, ce(s.x)}, {s.z - fl(s.z), 0, s.x - ce(s.x)}, true};
    case 2: return {{ce(s.x), 0, ce(s.z)}, {s.x - ce(s.x), 0, s.z - ce(s.z)}, true};
    case 3: return {{ce(s.z), 0, fl(s.x)}, {s.z - ce(s.z), 0, s.x - fl(s.x)}, true};
    default: return {};
  }
}

GridCollider FurnitureFootprint::BoxAt(platform::Vector3 p, platform::Vector3 size, bool isGround) const {
  // A direction outside 0..3 gives an empty box at the origin.
  if (!valid) return {{}, {}, isGround};
  return {{p.x - low.x, p.y, p.z - low.z}, {p.x + high.x, p.y + size.y, p.z + high.z}, isGround};
}

}  // namespace brisora
