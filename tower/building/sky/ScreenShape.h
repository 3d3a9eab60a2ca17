#pragma once
// Flat shapes in the drawing target's pixels, drawn in the 2D camera's pass: the whole target in
// a vertical gradient (the sky: `top` above, `bottom` below), or triangles given in shares of the
// target's width and height (0..1, y down) in one colour (a thunder bolt). Alpha 0 draws nothing.
// With a material, the gradient takes its "_Color1" (top) and "_Color2" (bottom) when drawn.

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace brisora {

class ScreenShape : public platform::Behaviour<ScreenShape, platform::render::Drawable> {
 public:
  platform::Color top = platform::Color::White();
  platform::Color bottom = platform::Color::White();
  std::vector<platform::Vector2> triangles;  // three points a triangle; empty: the whole target
  std::shared_ptr<platform::render::Material> material;

  void SetColor(platform::Color c) { top = bottom = c; }
  void Draw(platform::render::Painter& painter) override;
  platform::Rect bounds() const override { return {-1e6f, -1e6f, 2e6f, 2e6f}; }

 private:
  std::vector<platform::Vector2> xy_;
  std::vector<platform::render::Color32> colors_;
  std::vector<int> indices_;
};

}  // namespace brisora
