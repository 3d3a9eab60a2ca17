#pragma once
// Draws laid-out text into a texture: glyphs from SDL_ttf in the runs' colours, with an outline
// under them when asked. Characters go where the layout measured them at any scale, so a line
// keeps the width it was broken at.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextLayout.h"

namespace platform::render {

class Texture;

struct TextPaint {
  Color color = Color::White();      // runs without a colour tag (alpha ignored: drawn opaque)
  Color outlineColor = Color::Black();
  float outlineWidth = 0;            // units
};

class TextRasterizer {
 public:
  // Renders at `scale` pixels per unit into `out` (resized). Lines are aligned within `boxWidth`
  // units (the widest line when smaller). Returns the padding in pixels on each side.
  static int Render(const TextLayout& layout, const std::vector<TextRun>& runs, const TextStyle& style,
                    const TextPaint& paint, float scale, float boxWidth, Texture& out);
};

}  // namespace platform::render
