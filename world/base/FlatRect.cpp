/*
 * Draws and measures the same unit square through the object's world matrix, so place and size
 * come from the transform alone.
 */
#include "world/base/FlatRect.h"

#include <algorithm>

#include "platform/render/Affine2D.h"
#include "platform/render/Painter.h"

namespace brisora {

namespace {

constexpr platform::Rect kLocal{-0.5f, -0.5f, 1, 1};

}  // namespace

platform::Rect FlatRect::bounds() const {
  const platform::Matrix4& m = transform().localToWorldMatrix();
  const platform::Vector3 a = m.MultiplyPoint({kLocal.x, kLocal.y, 0});
  const platform::Vector3 b = m.MultiplyPoint({kLocal.x + 1, kLocal.y + 1, 0});
  // A negative scale swaps the two corners; the minimum and the absolute difference still give a
  // positive size.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void FlatRect::Draw(platform::render::Painter& painter) {
  painter.FillRect(kLocal, platform::render::Affine2D::FromMatrix(transform().localToWorldMatrix()),
                   color * MaterialTint());
}

}  // namespace brisora
