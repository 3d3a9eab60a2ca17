#include "platform/render/SurfaceBlit.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render {

namespace {

#if defined(__SSE2__)
// Each channel becomes s * a / 256 + d * (255 - a) / 256 (the alpha channel's s * 255 / 256),
// both quotients truncated; a pixel of alpha 0 leaves d, one of alpha 255 replaces it.
uint32_t BlendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t m = shift == 24 ? 255 : a;
    out |= (((s >> shift & 0xFF) * m >> 8) + ((d >> shift & 0xFF) * (255 - a) >> 8)) << shift;
  }
  return out;
}

// Two pixels unpacked to 16-bit lanes: s's multiplier is its alpha in the colour lanes and 255 in
// the alpha lane, d's is 255 - alpha.
__m128i BlendPair(__m128i s, __m128i d) {
  const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i all = _mm_set1_epi16(0xFF);
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i sm = _mm_or_si128(a, alphaLane);
  const __m128i dm = _mm_xor_si128(a, all);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sm), 8), _mm_srli_epi16(_mm_mullo_epi16(d, dm), 8));
}

void BlendRow(const uint32_t* src, uint32_t* dst, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i none = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(none) == 0xFFFF) continue;
    const __m128i full = _mm_cmpeq_epi32(alpha, alphaMask);
    if (_mm_movemask_epi8(full) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i out = _mm_packus_epi16(BlendPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   BlendPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
    out = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  for (; i < count; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}
#endif

}  // namespace

bool SurfaceBlit::Blend(const Source& source, const SDL_Rect& src, SDL_Surface& surface, int x, int y,
                        const SDL_Rect* clip) {
#if defined(__SSE2__)
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  // The source rectangle cut to the source, the destination moving with it.
  int sx = src.x, sy = src.y, w = src.w, h = src.h;
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  w = std::min(w, source.width - sx);
  h = std::min(h, source.height - sy);
  // Then the destination cut to the clip within the surface.
  SDL_Rect bounds{0, 0, surface.w, surface.h};
  if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return true;
  if (const int dx = bounds.x - x; dx > 0) w -= dx, x += dx, sx += dx;
  if (const int dx = x + w - bounds.x - bounds.w; dx > 0) w -= dx;
  if (const int dy = bounds.y - y; dy > 0) h -= dy, y += dy, sy += dy;
  if (const int dy = y + h - bounds.y - bounds.h; dy > 0) h -= dy;
  if (w <= 0 || h <= 0) return true;
  const bool locks = SDL_MUSTLOCK(&surface);
  if (locks && SDL_LockSurface(&surface) != 0) return false;
  const auto* from = reinterpret_cast<const uint8_t*>(source.pixels);
  auto* to = static_cast<uint8_t*>(surface.pixels);
  for (int row = 0; row < h; ++row)
    BlendRow(reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(sy + row) * source.pitch) + sx,
             reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y + row) * surface.pitch) + x, w);
  if (locks) SDL_UnlockSurface(&surface);
  return true;
#else
  (void)source, (void)src, (void)surface, (void)x, (void)y, (void)clip;
  return false;
#endif
}

}  // namespace platform::render
