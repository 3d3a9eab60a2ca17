#pragma once
// Rasterises a textured triangle mesh into a CPU texture, so that a bent picture can be drawn
// through the renderer's fast path for plain pictures. The canvas covers the mesh's bounds at a
// given pixel density, rounded up to whole steps so that small changes keep its size (and its
// storage); texels are taken nearest, later triangles overwrite earlier ones. BakeScreen draws a
// mesh already in target pixels straight into a texture's pixels, filtered, in one pass.

#include <span>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Texture.h"

namespace platform::render {

class MeshBaker {
 public:
  static constexpr int kStep = 4;  // canvas sizes are multiples of this many pixels

  // Draws the mesh (positions in object units, uv over `source` from its top-left corner) into
  // `canvas`; returns the rectangle of object units the canvas now covers.
  static Rect Bake(const Texture& source, std::span<const Painter::Vertex> vertices, std::span<const int> indices,
                   float pixelsPerUnit, Texture& canvas);

  // Straight ARGB pixels, rows `pitch` pixels apart.
  struct Canvas {
    uint32_t* pixels;
    int width, height, pitch;
  };
  // Draws the mesh with bilinear texels of `texels` (a premultiplied level of the source: the
  // bounds are set here, from the mesh's uv) into `canvas`, clearing what it does not cover. `xy`
  // are the vertices' canvas pixels (x right, y down), `uv` theirs over the source from its
  // top-left corner, and `texelsU` x `texelsV` the level's size in texels of the source's.
  // The texels of a level (`texelsU` x `texelsV` of the source's) that BakeScreen reads for `uv`.
  static pixel::Texels TexelBounds(std::span<const Painter::Vertex> uv, float texelsU, float texelsV);
  static void BakeScreen(pixel::Texels texels, float texelsU, float texelsV, std::span<const Vector2> xy,
                         std::span<const Painter::Vertex> uv, std::span<const int> indices, uint32_t tint,
                         Canvas canvas);

 private:
  struct Target {
    Color32* pixels;
    int width, height;
    int u0, u1, v0, v1;  // source texels that may be read (inclusive, top-down rows)
  };
  static void Triangle(const Texture& source, const Painter::Vertex* v[3], Rect area, float pixelsPerUnit,
                       Target target);
  template <bool kTinted>
  static void ScreenTriangle(const pixel::Texels& texels, const float x[3], const float y[3], const float u[3],
                             const float v[3], const pixel::Tint& tint, Canvas canvas);
};

}  // namespace platform::render
