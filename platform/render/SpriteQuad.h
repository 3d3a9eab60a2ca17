#pragma once
// A plain sprite as the draw list keeps it: one rectangle of a CPU texture on a quad of the
// drawable's own units, tinted. The drawable fills it in when it reports a change; the texture
// is kept alive by the drawable, and its pixels may change (`version` tells).

#include "platform/core/Math.h"

namespace platform::render {

class Material;
class Texture;

struct SpriteQuad {
  const Texture* texture = nullptr;  // null: nothing to draw
  Rect src;    // texture storage pixels, top-left origin
  Rect local;  // object units
  Color tint = Color::White();        // the drawable's colour (times the material's, read each frame)
  const Material* material = nullptr;
  bool flipX = false, flipY = false;
};

}  // namespace platform::render
