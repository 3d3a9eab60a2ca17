/*
 * Makes boxes and circles and tests them for overlap. The factories take absolute sizes, so that
 * extents are not negative, which the bounds and distance tests rely on. Contains treats its point
 * as a box of size zero and so shares the edge rules of Overlaps.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace platform::physics {

namespace {

// Squared distance from `p` to the nearest point of a box.
float BoxDistance2(const Shape2D& box, Vector2 p) {
  // Zero when p lies within the box on this axis: for centre 0 and half size 1, p.x = 3 gives 2
  // and p.x = 0.5 gives 0.
  const float dx = std::max(std::fabs(p.x - box.centre.x) - box.halfSize.x, 0.0f);
  const float dy = std::max(std::fabs(p.y - box.centre.y) - box.halfSize.y, 0.0f);
  return dx * dx + dy * dy;
}

}  // namespace

Shape2D Shape2D::Box(Vector2 centre, Vector2 size) {
  Shape2D s;
  s.centre = centre;
  s.halfSize = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return s;
}

Shape2D Shape2D::Circle(Vector2 centre, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.centre = centre;
  s.radius = std::fabs(radius);
  return s;
}

Bounds2D Shape2D::bounds() const {
  const Vector2 half = kind == Kind::Box ? halfSize : Vector2{radius, radius};
  return {centre - half, centre + half};
}

bool Shape2D::Contains(Vector2 p) const { return Overlaps(Point(p)); }

bool Shape2D::Overlaps(const Shape2D& o) const {
  if (kind == Kind::Box && o.kind == Kind::Box) return bounds().Overlaps(o.bounds());
  if (kind == Kind::Circle && o.kind == Kind::Circle) {
    const Vector2 d = centre - o.centre;
    const float r = radius + o.radius;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  // The kinds differ from here on, so exactly one of the two is the box.
  const Shape2D& box = kind == Kind::Box ? *this : o;
  const Shape2D& circle = kind == Kind::Box ? o : *this;
  return BoxDistance2(box, circle.centre) <= circle.radius * circle.radius;
}

}  // namespace platform::physics
