#include "platform/render/SurfaceBlit.h"

#include <algorithm>

#include "platform/render/PixelOps.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace platform::render {

namespace {

#if defined(__SSE2__)
// Each channel becomes s * a / 256 + d * (255 - a) / 256 (the alpha channel's s * 255 / 256),
// both quotients truncated; a pixel of alpha 0 leaves d, one of alpha 255 replaces it. The
// vector loops take each quotient as the high half of the channel times the multiplier * 256.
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
  const __m128i alphaLane = _mm_set_epi16(-256, 0, 0, 0, -256, 0, 0, 0);
  const __m128i all = _mm_set1_epi16(-256);
  const __m128i a = _mm_slli_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF), 8);
  return _mm_add_epi16(_mm_mulhi_epu16(s, _mm_or_si128(a, alphaLane)), _mm_mulhi_epu16(d, _mm_xor_si128(a, all)));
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

#if defined(BRISORA_WIDE_LANES)
// BlendPair for two pixels in each 128-bit half: `a`, their alphas in the high byte of each lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendPairs(__m256i a, __m256i s, __m256i d) {
  const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0xFF00000000000000ull));
  const __m256i high = _mm256_set1_epi16(-256);
  return _mm256_add_epi16(_mm256_mulhi_epu16(s, _mm256_or_si256(a, alphaLane)),
                          _mm256_mulhi_epu16(d, _mm256_xor_si256(a, high)));
}

// Eight pixels blended, `alpha` their alpha bytes in place.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendEight(__m256i s, __m256i d, __m256i alpha) {
  const __m256i zero = _mm256_setzero_si256();
  // Each pixel's alpha to the high byte of its four 16-bit lanes, for the first and the second
  // two pixels of each 128-bit half (as unpacking splits them).
  const __m256i spreadLo = _mm256_setr_epi8(-128, 3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7,
                                            -128, 3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7);
  const __m256i spreadHi = _mm256_add_epi8(spreadLo, _mm256_set1_epi16(8 << 8));
  const __m256i lo = BlendPairs(_mm256_shuffle_epi8(s, spreadLo), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
  const __m256i hi = BlendPairs(_mm256_shuffle_epi8(s, spreadHi), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i out = _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), s, _mm256_cmpeq_epi32(alpha, alphaMask));
  return _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(alpha, zero));
}

// BlendRow eight pixels at a time, the last few through masked loads and stores (a pixel masked
// off reads as clear and is not written).
[[gnu::target("avx2")]] void BlendRowWide(const uint32_t* src, uint32_t* dst, int count) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    if (_mm256_testz_si256(alpha, alpha)) continue;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), BlendEight(s, d, alpha));
  }
  if (i == count) return;
  const __m256i mask = pixel::TailMask8(count - i);
  const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
  const __m256i alpha = _mm256_and_si256(s, alphaMask);
  if (_mm256_testz_si256(alpha, alpha)) return;
  const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, BlendEight(s, d, alpha));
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
  auto* blendRow = &BlendRow;
#if defined(BRISORA_WIDE_LANES)
  if (pixel::WideLanes()) blendRow = &BlendRowWide;
#endif
  for (int row = 0; row < h; ++row)
    blendRow(reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(sy + row) * source.pitch) + sx,
             reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y + row) * surface.pitch) + x, w);
  if (locks) SDL_UnlockSurface(&surface);
  return true;
#else
  (void)source, (void)src, (void)surface, (void)x, (void)y, (void)clip;
  return false;
#endif
}

}  // namespace platform::render
