#include "platform/render/SurfaceFill.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render {

namespace {

// x / 255 for any 16-bit x.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// Each byte c of a pixel becomes c * keep / 255 + add's byte: SDL's blend with the colour
// premultiplied, its alpha byte added as it is.
void BlendRow(uint32_t* row, int count, uint32_t keep, uint32_t add) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i a = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(add)), zero);
  for (; i + 4 <= count; i += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), k);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), k);
    lo = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(lo, magic), 7), a);
    hi = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(hi, magic), 7), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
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
  const uint32_t add = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | color.b * a / 255;
  const bool locks = SDL_MUSTLOCK(&surface);
  if (locks && SDL_LockSurface(&surface) != 0) return false;
  auto* base = static_cast<uint8_t*>(surface.pixels);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface.pitch) + r.x;
    if (a == 255)
      StoreRow(row, r.w, 0xFF000000u | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b);
    else
      BlendRow(row, r.w, 255 - a, add);
  }
  if (locks) SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace platform::render
