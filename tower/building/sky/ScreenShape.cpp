/*
 * Rebuilds its geometry in target pixels on every draw, so it follows a resized target and a
 * fading material without being told.
 */
#include "tower/building/sky/ScreenShape.h"

#include "platform/render/Painter.h"

namespace brisora {

void ScreenShape::Draw(platform::render::Painter& painter) {
  if (material) top = material->GetColor("_Color1"), bottom = material->GetColor("_Color2");
  if (top.a <= 0 && bottom.a <= 0) return;
  const float w = static_cast<float>(painter.targetWidth()), h = static_cast<float>(painter.targetHeight());
  xy_.clear(), colors_.clear(), indices_.clear();
  if (triangles.empty()) {
    // Corners run top left, top right, bottom right, bottom left, so the first two take `top` and
    // the last two `bottom`.
    xy_ = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const auto t = platform::render::Color32::From(top), b = platform::render::Color32::From(bottom);
    colors_ = {t, t, b, b};
    indices_ = {0, 1, 2, 0, 2, 3};
  } else {
    const auto c = platform::render::Color32::From(top);
    for (const platform::Vector2& p : triangles) {
      indices_.push_back(static_cast<int>(xy_.size()));
      // Shares become pixels: x 0.78 on a target 1000 wide lands at 780.
      xy_.push_back({p.x * w, p.y * h});
      colors_.push_back(c);
    }
  }
  painter.DrawFlatGeometry(xy_, colors_, indices_, top.a < 1 || bottom.a < 1);
}

}  // namespace brisora
