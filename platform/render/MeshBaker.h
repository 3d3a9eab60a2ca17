#pragma once
// Rasterises a textured triangle mesh into a CPU texture, so that a bent picture can be drawn
// through the renderer's fast path for plain pictures. The canvas covers the mesh's bounds at a
// given pixel density, rounded up to whole steps so that small changes keep its size (and its
// storage); texels are taken nearest, later triangles overwrite earlier ones.

#include <span>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace platform::render {

class MeshBaker {
 public:
  static constexpr int kStep = 4;  // canvas sizes are multiples of this many pixels

  // Draws the mesh (positions in object units, uv over `source` from its top-left corner) into
  // `canvas`; returns the rectangle of object units the canvas now covers.
  static Rect Bake(const Texture& source, std::span<const Painter::Vertex> vertices, std::span<const int> indices,
                   float pixelsPerUnit, Texture& canvas);

 private:
  struct Target {
    Color32* pixels;
    int width, height;
    int u0, u1, v0, v1;  // source texels that may be read (inclusive, top-down rows)
  };
  static void Triangle(const Texture& source, const Painter::Vertex* v[3], Rect area, float pixelsPerUnit,
                       Target target);
};

}  // namespace platform::render
