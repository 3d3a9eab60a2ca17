/*
 * Rasterises triangle meshes on the CPU along two paths that share RowSpan. Bake sizes and clears
 * a canvas from the mesh's bounds, then Triangle copies the nearest texel for each covered pixel.
 * BakeScreen takes vertices already in canvas pixels, and ScreenTriangle steps weights and texel
 * positions along each row to sample and tint. Both paths limit texel reads to the range the
 * mesh's uv spans, and both let RowSpan narrow a row before testing each pixel exactly.
 */
#include "platform/render/MeshBaker.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

// Adds a pixel of room and rounds up to a multiple of kStep: 10.2 gives 11 + 1 = 12 and stays 12,
// while 12.0 gives 13 and becomes 16. A mesh of zero extent still gets 4 pixels.
int StepUp(float pixels) {
  const int n = static_cast<int>(std::ceil(pixels)) + 1;
  return (n + MeshBaker::kStep - 1) / MeshBaker::kStep * MeshBaker::kStep;
}

// Narrows [from, to] to the pixels of row `cy` that may lie inside the triangle: each of the
// three barycentric weights is linear along the row, and a pixel is kept when all may reach
// `edge` (a pixel of margin on each side; the exact test stays with the caller).
void RowSpan(const float x[3], const float y[3], float cy, float inv, float edge, int& from, int& to) {
  const double i = inv, dy = static_cast<double>(cy) - y[0];
  const double dx10 = static_cast<double>(x[1]) - x[0], dy10 = static_cast<double>(y[1]) - y[0];
  const double dx20 = static_cast<double>(x[2]) - x[0], dy20 = static_cast<double>(y[2]) - y[0];
  // Each weight is written as slope * centre + offset, with the centre's x as the variable. The
  // third weight follows from the other two because the three add up to 1.
  const double a1 = dy20 * i, c1 = (-x[0] * dy20 - dx20 * dy) * i;
  const double a2 = -dy10 * i, c2 = (dx10 * dy + x[0] * dy10) * i;
  const double slopes[3] = {-(a1 + a2), a1, a2}, offsets[3] = {1 - c1 - c2, c1, c2};
  double lo = from, hi = to;
  for (int k = 0; k < 3 && lo <= hi; ++k) {
    const double a = slopes[k], c = offsets[k];
    // A weight that hardly changes along the row has no usable crossing point. It either rules out
    // the whole row, by making the range empty, or does not limit it.
    if (std::abs(a) < 1e-12) {
      if (c < edge - 1e-3) lo = 1, hi = 0;
      continue;
    }
    // The 0.5 turns a pixel centre into a pixel index. With slope 0.25, offset -1 and edge -0.001
    // the crossing is at 3.496, so lo becomes 4 - 1 = 3: pixel 4 is the first inside and pixel 3
    // is the margin.
    const double at = (edge - c) / a - 0.5;  // the pixel where the weight crosses `edge`
    if (a > 0) lo = std::max(lo, std::ceil(at) - 1);
    else hi = std::min(hi, std::floor(at) + 1);
  }
  if (lo > hi) {
    // An empty range is returned as to = from - 1, so the caller's loop does not run.
    to = from - 1;
    return;
  }
  // lo only rises and hi only falls from the given range, so the result stays within the caller's
  // clamped box.
  from = static_cast<int>(lo), to = static_cast<int>(hi);
}

}  // namespace

Rect MeshBaker::Bake(const Texture& source, std::span<const Painter::Vertex> vertices, std::span<const int> indices,
                     float pixelsPerUnit, Texture& canvas) {
  if (vertices.empty() || pixelsPerUnit <= 0) return {};
  Vector2 lo = vertices[0].local, hi = lo;
  for (const auto& v : vertices) {
    lo = {std::min(lo.x, v.local.x), std::min(lo.y, v.local.y)};
    hi = {std::max(hi.x, v.local.x), std::max(hi.y, v.local.y)};
  }
  const int w = StepUp((hi.x - lo.x) * pixelsPerUnit), h = StepUp((hi.y - lo.y) * pixelsPerUnit);
  if (canvas.width() != w || canvas.height() != h) {
    canvas.Reinitialize(w, h);
  } else {
    // At an unchanged size the storage is reused, and the previous bake would show wherever the
    // new mesh does not cover it.
    std::fill_n(canvas.mutableTopDownData(), static_cast<size_t>(w) * h, Color32{});
  }
  // Centred on the mesh, so that the margin is even on both sides.
  const Rect area{(lo.x + hi.x) * 0.5f - w / pixelsPerUnit * 0.5f, (lo.y + hi.y) * 0.5f - h / pixelsPerUnit * 0.5f,
                  w / pixelsPerUnit, h / pixelsPerUnit};
  Vector2 uvLo = vertices[0].uv, uvHi = uvLo;
  for (const auto& v : vertices) {
    uvLo = {std::min(uvLo.x, v.uv.x), std::min(uvLo.y, v.uv.y)};
    uvHi = {std::max(uvHi.x, v.uv.x), std::max(uvHi.y, v.uv.y)};
  }
  // Texels come from the mesh's own part of the source (an atlas holds neighbours).
  const int sw = source.width(), sh = source.height();
  // The upper bounds are inclusive, hence the ceil and minus 1: a uv range of 0.25 to 0.5 over 256
  // texels gives 64 to 127, not 128.
  const Target target{canvas.mutableTopDownData(), w, h,
                      std::clamp(static_cast<int>(uvLo.x * sw), 0, sw - 1),
                      std::clamp(static_cast<int>(std::ceil(uvHi.x * sw)) - 1, 0, sw - 1),
                      std::clamp(static_cast<int>(uvLo.y * sh), 0, sh - 1),
                      std::clamp(static_cast<int>(std::ceil(uvHi.y * sh)) - 1, 0, sh - 1)};
  // Three indices make a triangle, and one or two left over at the end are ignored. Each index
  // must be below the vertex count.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Painter::Vertex* v[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
    Triangle(source, v, area, pixelsPerUnit, target);
  }
  return area;
}

// Edge functions over the pixel centres of the triangle's box; a small tolerance closes the seams
// between neighbours (a shared edge is drawn twice, with the same texels).
void MeshBaker::Triangle(const Texture& source, const Painter::Vertex* v[3], Rect area, float pixelsPerUnit,
                         Target target) {
  float x[3], y[3];
  for (int k = 0; k < 3; ++k) {
    x[k] = (v[k]->local.x - area.x) * pixelsPerUnit;
    y[k] = (area.y + area.height - v[k]->local.y) * pixelsPerUnit;  // rows top to bottom
  }
  // This is twice the signed area. Dividing by it makes the weights positive inside for either
  // winding; a triangle with almost no area is skipped, as its inverse would blow up.
  const float det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::abs(det) < 1e-6f) return;
  const float inv = 1 / det;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
  const int x1 = std::min(target.width - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
  const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
  const int sw = source.width(), sh = source.height();
  const Color32* texels = source.topDownData();
  constexpr float kEdge = -1e-3f;
  for (int py = y0; py <= y1; ++py) {
    const float cy = py + 0.5f;
    int from = x0, to = x1;
    RowSpan(x, y, cy, inv, kEdge, from, to);
    for (int px = from; px <= to; ++px) {
      const float cx = px + 0.5f;
      const float b1 = ((cx - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (cy - y[0])) * inv;
      const float b2 = ((x[1] - x[0]) * (cy - y[0]) - (cx - x[0]) * (y[1] - y[0])) * inv;
      const float b0 = 1 - b1 - b2;
      if (b0 < kEdge || b1 < kEdge || b2 < kEdge) continue;
      const float u = b0 * v[0]->uv.x + b1 * v[1]->uv.x + b2 * v[2]->uv.x;
      const float t = b0 * v[0]->uv.y + b1 * v[1]->uv.y + b2 * v[2]->uv.y;
      // The clamp matters at the far edge: u = 0.5 over 256 texels gives 128, which is pulled back
      // to 127 when the mesh's part ends there.
      const int sx = std::clamp(static_cast<int>(u * sw), target.u0, target.u1);
      const int sy = std::clamp(static_cast<int>(t * sh), target.v0, target.v1);
      target.pixels[static_cast<size_t>(py) * target.width + px] = texels[static_cast<size_t>(sy) * sw + sx];
    }
  }
}

}  // namespace platform::render

namespace platform::render {

// Finds the inclusive texel range under the uv bounds of all given vertices, whether or not a
// triangle uses them. A level's size may be fractional: with 50.5 texels the last index is 50, and
// a uv range of 0.2 to 0.6 gives 10 to 30. The maximum is kept at or above the minimum, so a flat
// uv range still covers one texel. Both sizes must be above zero for the clamps to be valid.
pixel::Texels MeshBaker::TexelBounds(std::span<const Painter::Vertex> uv, float texelsU, float texelsV) {
  pixel::Texels texels;
  if (uv.empty()) return texels;
  // Texels come from the mesh's own part of the source (an atlas holds neighbours).
  Vector2 lo = uv[0].uv, hi = lo;
  for (const auto& v : uv) {
    lo = {std::min(lo.x, v.uv.x), std::min(lo.y, v.uv.y)};
    hi = {std::max(hi.x, v.uv.x), std::max(hi.y, v.uv.y)};
  }
  const int lastX = static_cast<int>(std::ceil(texelsU)) - 1, lastY = static_cast<int>(std::ceil(texelsV)) - 1;
  texels.minX = std::clamp(static_cast<int>(lo.x * texelsU), 0, lastX);
  texels.maxX = std::clamp(static_cast<int>(std::ceil(hi.x * texelsU)) - 1, texels.minX, lastX);
  texels.minY = std::clamp(static_cast<int>(lo.y * texelsV), 0, lastY);
  texels.maxY = std::clamp(static_cast<int>(std::ceil(hi.y * texelsV)) - 1, texels.minY, lastY);
  return texels;
}

void MeshBaker::BakeScreen(pixel::Texels texels, float texelsU, float texelsV, std::span<const Vector2> xy,
                           std::span<const Painter::Vertex> uv, std::span<const int> indices, uint32_t tint,
                           Canvas canvas) {
  // Cleared row by row, because pitch can exceed width and the pixels beyond the width are not
  // part of the canvas. This comes before the input check, so a mesh that is rejected leaves a
  // blank canvas.
  for (int row = 0; row < canvas.height; ++row)
    std::fill_n(canvas.pixels + static_cast<ptrdiff_t>(row) * canvas.pitch, canvas.width, 0u);
  if (xy.empty() || xy.size() != uv.size()) return;
  const pixel::Texels bounds = TexelBounds(uv, texelsU, texelsV);
  texels.minX = bounds.minX, texels.maxX = bounds.maxX, texels.minY = bounds.minY, texels.maxY = bounds.maxY;
  const pixel::Tint factors(tint);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    float x[3], y[3], u[3], v[3];
    for (int k = 0; k < 3; ++k) {
      const int n = indices[i + k];
      x[k] = xy[n].x, y[k] = xy[n].y;
      // A uv of 0.5 over 64 texels becomes 31.5, halfway between texels 31 and 32.
      u[k] = uv[n].uv.x * texelsU - 0.5f, v[k] = uv[n].uv.y * texelsV - 0.5f;  // sample at texel centres
    }
    // The tint choice is made once per triangle as a template argument, so the pixel loop does not
    // have to test it.
    if (factors.tinted) ScreenTriangle<true>(texels, x, y, u, v, factors, canvas);
    else ScreenTriangle<false>(texels, x, y, u, v, factors, canvas);
  }
}

// As Triangle, with the barycentric weights and the texel position stepped along each row.
template <bool kTinted>
void MeshBaker::ScreenTriangle(const pixel::Texels& texels, const float x[3], const float y[3], const float u[3],
                               const float v[3], const pixel::Tint& tint, Canvas canvas) {
  const float det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::abs(det) < 1e-6f) return;
  const float inv = 1 / det;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
  const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
  const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
  const float db1 = (y[2] - y[0]) * inv, db2 = -(y[1] - y[0]) * inv;  // per pixel along a row
  const float du1 = u[1] - u[0], du2 = u[2] - u[0], dv1 = v[1] - v[0], dv2 = v[2] - v[0];
  // Texel positions are 16.16 fixed point, so half a texel per pixel is a step of 32768. Position
  // is linear across the triangle, which makes one step valid for all its rows.
  const int32_t stepU = static_cast<int32_t>((db1 * du1 + db2 * du2) * 65536.0f);
  const int32_t stepV = static_cast<int32_t>((db1 * dv1 + db2 * dv2) * 65536.0f);
  constexpr float kEdge = -1e-3f;
  for (int py = y0; py <= y1; ++py) {
    const float cy = py + 0.5f;
    int from = x0, to = x1;
    RowSpan(x, y, cy, inv, kEdge, from, to);
    if (from > to) continue;
    // Weights and position are computed afresh at each row's first pixel, so rounding from the
    // stepping does not build up from row to row.
    const float cx = from + 0.5f;
    float b1 = ((cx - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (cy - y[0])) * inv;
    float b2 = ((x[1] - x[0]) * (cy - y[0]) - (cx - x[0]) * (y[1] - y[0])) * inv;
    int32_t su = static_cast<int32_t>((u[0] + b1 * du1 + b2 * du2) * 65536.0f);
    int32_t sv = static_cast<int32_t>((v[0] + b1 * dv1 + b2 * dv2) * 65536.0f);
    uint32_t* row = canvas.pixels + static_cast<ptrdiff_t>(py) * canvas.pitch;
    // All steps sit in the loop header so that the continue below still advances them; otherwise
    // the texels would lag behind px after a skipped margin pixel.
    for (int px = from; px <= to; ++px, b1 += db1, b2 += db2, su += stepU, sv += stepV) {
      if (b1 < kEdge || b2 < kEdge || 1 - b1 - b2 < kEdge) continue;
      row[px] = pixel::Finish<kTinted>(pixel::Sample(texels, su, sv), tint.factor);
    }
  }
}

}  // namespace platform::render
