#include "platform/render/SurfaceFill.h"

#include <cstdint>
#include <cstring>

#include "platform/render/PixelOps.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace platform::render {

namespace {

// x / 255 for any 16-bit x.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// 65536 * keep / 255 rounded up: c * keep / 255 truncated is (c * Times(keep)) >> 16 for every
// byte c and keep < 255 (the error stays under 1 / 255).
constexpr uint32_t Times(uint32_t keep) { return (keep * 65536 + 254) / 255; }

// Each byte c of a pixel becomes c * keep / 255 + add's byte: SDL's blend with the colour
// premultiplied, its alpha byte added as it is. The vector loops take c * keep / 255 as the high
// half of c * `times` (exact for keep < 255, see Times).
void BlendRow(uint32_t* row, int count, uint32_t keep, uint32_t times, uint32_t add) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(times));
  const __m128i a = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(add)), zero);
  for (; i + 4 <= count; i += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i lo = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(px, zero), k), a);
    const __m128i hi = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(px, zero), k), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
#else
  (void)times;
#endif
  for (; i < count; ++i) {
    const uint32_t p = row[i];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= ((Div255(((p >> shift) & 0xFF) * keep) + ((add >> shift) & 0xFF)) & 0xFF) << shift;
    row[i] = out;
  }
}

// `count` pixels set to `pixel`, four at a time, through the caches (SDL's own opaque fill
// bypasses them, which slows the drawing that follows).
void StoreRow(uint32_t* row, int count, uint32_t pixel) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
#endif
  for (; i < count; ++i) row[i] = pixel;
}

#if defined(BRISORA_WIDE_LANES)
// Eight pixels blended: `k`, Times(keep) in every lane, `a` the bytes of add in 16-bit lanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendEight(__m256i px, __m256i k, __m256i a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(px, zero), k), a);
  const __m256i hi = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(px, zero), k), a);
  return _mm256_packus_epi16(lo, hi);
}

// BlendRow eight pixels at a time, the last few through masked loads and stores.
[[gnu::target("avx2")]] void BlendRowWide(uint32_t* row, int count, uint32_t, uint32_t times, uint32_t add) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(times));
  const __m256i a = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(add)), _mm256_setzero_si256());
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + i);
    _mm256_storeu_si256(at, BlendEight(_mm256_loadu_si256(at), k, a));
  }
  if (i == count) return;
  const __m256i mask = pixel::TailMask8(count - i);
  auto* at = reinterpret_cast<int*>(row + i);
  _mm256_maskstore_epi32(at, mask, BlendEight(_mm256_maskload_epi32(at, mask), k, a));
}
#endif

bool Cut(SDL_Rect& r, const SDL_Rect& by) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&r, &by, &out)) return false;
  r = out;
  return true;
}

}  // namespace

bool SurfaceFill::Blend(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect* clip, Color32 color) {
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_Rect r = rect;
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  if (!Cut(r, whole) || (clip && !Cut(r, *clip))) return true;
  const uint32_t a = color.a;
  if (a == 0) return true;  // leaves every pixel as it is
  const uint32_t add = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | color.b * a / 255;
  const bool locks = SDL_MUSTLOCK(&surface);
  if (locks && SDL_LockSurface(&surface) != 0) return false;
  auto* base = static_cast<uint8_t*>(surface.pixels);
  auto* blendRow = &BlendRow;
#if defined(BRISORA_WIDE_LANES)
  if (pixel::WideLanes()) blendRow = &BlendRowWide;
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface.pitch) + r.x;
    if (a == 255)
      StoreRow(row, r.w, 0xFF000000u | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b);
    else
      blendRow(row, r.w, 255 - a, Times(255 - a), add);
  }
  if (locks) SDL_UnlockSurface(&surface);
  return true;
}

bool SurfaceFill::Clear(SDL_Surface& surface, Color32 color) {
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  const bool locks = SDL_MUSTLOCK(&surface);
  if (locks && SDL_LockSurface(&surface) != 0) return false;
  const uint32_t pixel = uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  auto* base = static_cast<uint8_t*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y)
    StoreRow(reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface.pitch), surface.w, pixel);
  if (locks) SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace platform::render
