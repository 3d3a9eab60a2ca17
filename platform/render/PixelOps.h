#pragma once
// Pixel arithmetic shared by the software renderer's resamplers (blit copies, bent meshes):
// premultiplied ARGB in 32-bit words, bilinear filtering on two 8-bit lanes at a time, and the
// way back to straight ARGB with a tint. Header-only, inlined into the inner loops.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/render/Color32.h"

namespace platform::render::pixel {

constexpr uint32_t kLow = 0x00FF00FF;

// Premultiplied ARGB from straight RGBA.
inline uint32_t Premultiply(Color32 c) {
  const uint32_t a = c.a;
  auto m = [&](uint32_t v) { return (v * a + 127) / 255; };
  return a << 24 | m(c.r) << 16 | m(c.g) << 8 | m(c.b);
}

// p + (q - p) * w / 256 on the two 8-bit lanes at bits 0-7 and 16-23.
[[gnu::always_inline]] inline uint32_t LerpLanes(uint32_t p, uint32_t q, uint32_t w) {
  return (p * (256 - w) + q * w) >> 8 & kLow;
}

[[gnu::always_inline]] inline uint32_t Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx,
                                                uint32_t wy) {
  const uint32_t lo = LerpLanes(LerpLanes(p00 & kLow, p10 & kLow, wx), LerpLanes(p01 & kLow, p11 & kLow, wx), wy);
  const uint32_t hi = LerpLanes(LerpLanes(p00 >> 8 & kLow, p10 >> 8 & kLow, wx),
                                LerpLanes(p01 >> 8 & kLow, p11 >> 8 & kLow, wx), wy);
  return hi << 8 | lo;
}

// A premultiplied picture and the texels of it that may be read (inclusive bounds).
struct Texels {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// The bilinear sample at (sx, sy), texel coordinates minus half a texel in 16.16 fixed point.
[[gnu::always_inline]] inline uint32_t Sample(const Texels& t, int32_t sx, int32_t sy) {
  const int ix = sx >> 16, iy = sy >> 16;
  const uint32_t wx = (sx >> 8) & 255, wy = (sy >> 8) & 255;
  const int xa = std::clamp(ix, t.minX, t.maxX), xb = std::clamp(ix + 1, t.minX, t.maxX);
  const int ya = std::clamp(iy, t.minY, t.maxY), yb = std::clamp(iy + 1, t.minY, t.maxY);
  const uint32_t* ra = t.pixels + static_cast<ptrdiff_t>(ya) * t.width;
  const uint32_t* rb = t.pixels + static_cast<ptrdiff_t>(yb) * t.width;
  return Bilinear(ra[xa], ra[xb], rb[xa], rb[xb], wx, wy);
}

// 65536 * 255 / a, for turning premultiplied colour back to straight.
struct Reciprocals {
  uint32_t of[256];
  constexpr Reciprocals() : of() {
    for (int a = 1; a < 256; ++a) of[a] = (255u << 16) / static_cast<uint32_t>(a);
  }
};
inline constexpr Reciprocals kReciprocal;

// The tint (RGBA packed from the high byte down) as premultiplied factors in 0..256.
struct Tint {
  uint32_t factor[4];
  bool tinted;
  explicit Tint(uint32_t rgba) : tinted(rgba != 0xFFFFFFFFu) {
    for (int i = 0; i < 4; ++i) {
      const uint32_t v = rgba >> (24 - 8 * i) & 255;
      factor[i] = v + (v >> 7);
    }
    if (tinted)
      for (int i = 0; i < 3; ++i) factor[i] = factor[i] * factor[3] >> 8;
  }
};

// Premultiplied ARGB with the tint to straight ARGB.
template <bool kTinted>
[[gnu::always_inline]] inline uint32_t Finish(uint32_t p, const uint32_t tint[4]) {
  uint32_t a = p >> 24, r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
  if constexpr (kTinted) a = a * tint[3] >> 8, r = r * tint[0] >> 8, g = g * tint[1] >> 8, b = b * tint[2] >> 8;
  if (a == 0) return 0;
  const uint32_t k = kReciprocal.of[a];
  auto ch = [&](uint32_t v) { return std::min<uint32_t>((v * k + 32768) >> 16, 255); };
  return a << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
}

}  // namespace platform::render::pixel
