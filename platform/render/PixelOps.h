#pragma once
// Pixel arithmetic shared by the software renderer's resamplers (blit copies, bent meshes):
// premultiplied ARGB in 32-bit words, bilinear filtering on two 8-bit lanes at a time, and the
// way back to straight ARGB with a tint; and the switch of the blend loops and the run sampler to
// eight pixels at a time. Header-only, inlined into the inner loops.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/render/Color32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render::pixel {

constexpr uint32_t kLow = 0x00FF00FF;

#if defined(__SSE2__) && defined(__GNUC__)
#define BRISORA_WIDE_LANES 1  // loops built for AVX2 beside the SSE2 ones, picked at run time
#include <immintrin.h>
#endif

// Whether the blend loops and the run sampler built for AVX2 run (eight pixels at a time, the same results): where
// the processor has AVX2, until a test turns them off to run the four-pixel loops instead.
inline bool& WideLanes() {
#if defined(BRISORA_WIDE_LANES)
  static bool on = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#else
  static bool on = false;
#endif
  return on;
}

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
  uint32_t a = p >> 24;
  if constexpr (!kTinted)
    if (a == 255) return p;  // premultiplied opaque is straight
  uint32_t r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
  if constexpr (kTinted) a = a * tint[3] >> 8, r = r * tint[0] >> 8, g = g * tint[1] >> 8, b = b * tint[2] >> 8;
  if (a == 0) return 0;
  const uint32_t k = kReciprocal.of[a];
  auto ch = [&](uint32_t v) { return std::min<uint32_t>((v * k + 32768) >> 16, 255); };
  return a << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
}

// Whether the four texels a sample at (sx, sy) reads all lie inside `t`, unclamped.
[[gnu::always_inline]] inline bool Inside(const Texels& t, int32_t sx, int32_t sy) {
  const int ix = sx >> 16, iy = sy >> 16;
  return ix >= t.minX && ix < t.maxX && iy >= t.minY && iy < t.maxY;
}

#if defined(__SSE2__)
// Bilinear on four pixels at once, each channel in a 16-bit lane as LerpLanes has it: the same
// results. `wx`, `wy`: each pixel's weight in both 16-bit halves of its 32-bit lane.
[[gnu::always_inline]] inline __m128i Bilinear4(__m128i p00, __m128i p10, __m128i p01, __m128i p11, __m128i wx,
                                                __m128i wy) {
  const __m128i low = _mm_set1_epi32(static_cast<int>(kLow)), whole = _mm_set1_epi16(256);
  const __m128i iwx = _mm_sub_epi16(whole, wx), iwy = _mm_sub_epi16(whole, wy);
  auto lerp = [](__m128i p, __m128i q, __m128i w, __m128i iw) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, iw), _mm_mullo_epi16(q, w)), 8);
  };
  auto both = [&](__m128i a, __m128i b, __m128i c, __m128i d) { return lerp(lerp(a, b, wx, iwx), lerp(c, d, wx, iwx), wy, iwy); };
  const __m128i lo = both(_mm_and_si128(p00, low), _mm_and_si128(p10, low), _mm_and_si128(p01, low), _mm_and_si128(p11, low));
  const __m128i hi = both(_mm_srli_epi16(p00, 8), _mm_srli_epi16(p10, 8), _mm_srli_epi16(p01, 8), _mm_srli_epi16(p11, 8));
  return _mm_or_si128(_mm_slli_epi16(hi, 8), lo);
}

// Samples at sx + i * dsx, sy + i * dsy for i = 0..3, all Inside(); offsets {0, d, 2d, 3d}.
[[gnu::always_inline]] inline __m128i Sample4(const Texels& t, int32_t sx, int32_t sy, int32_t dsx, int32_t dsy,
                                              __m128i offX, __m128i offY) {
  __m128i top[4], bottom[4];
  for (int j = 0; j < 4; ++j) {
    const int ix = (sx + j * dsx) >> 16, iy = (sy + j * dsy) >> 16;
    const uint32_t* r = t.pixels + static_cast<ptrdiff_t>(iy) * t.width + ix;
    top[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r));  // the pixel and its right neighbour
    bottom[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r + t.width));
  }
  // {a0 b0 a1 b1}, {a2 b3 a3 b3} -> {a0 a1 a2 a3}, {b0 b1 b2 b3}
  auto split = [](const __m128i* v, __m128i& left, __m128i& right) {
    const __m128 lo = _mm_castsi128_ps(_mm_unpacklo_epi64(v[0], v[1])), hi = _mm_castsi128_ps(_mm_unpacklo_epi64(v[2], v[3]));
    left = _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)));
    right = _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1)));
  };
  __m128i p00, p10, p01, p11;
  split(top, p00, p10);
  split(bottom, p01, p11);
  auto weights = [](int32_t s, __m128i off) {
    const __m128i w = _mm_and_si128(_mm_srli_epi32(_mm_add_epi32(_mm_set1_epi32(s), off), 8), _mm_set1_epi32(255));
    return _mm_or_si128(w, _mm_slli_epi32(w, 16));
  };
  return Bilinear4(p00, p10, p01, p11, weights(sx, offX), weights(sy, offY));
}
#endif

#if defined(BRISORA_WIDE_LANES)
#define BRISORA_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

// The lanes of the first `n` (below 8) of eight pixels, for masked loads and stores of a row's tail.
BRISORA_AVX2 __m256i TailMask8(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// p + (q - p) * w / 256 on 16-bit lanes, `iw` being 256 - w.
BRISORA_AVX2 __m256i Lerp16(__m256i p, __m256i q, __m256i w, __m256i iw) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p, iw), _mm256_mullo_epi16(q, w)), 8);
}

BRISORA_AVX2 __m256i Bilerp16(__m256i a, __m256i b, __m256i c, __m256i d, __m256i wx, __m256i wy) {
  const __m256i whole = _mm256_set1_epi16(256);
  const __m256i iwx = _mm256_sub_epi16(whole, wx);
  return Lerp16(Lerp16(a, b, wx, iwx), Lerp16(c, d, wx, iwx), wy, _mm256_sub_epi16(whole, wy));
}

// Bilinear4 on eight pixels.
BRISORA_AVX2 __m256i Bilinear8(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i wx, __m256i wy) {
  const __m256i low = _mm256_set1_epi32(static_cast<int>(kLow));
  const __m256i lo = Bilerp16(_mm256_and_si256(p00, low), _mm256_and_si256(p10, low), _mm256_and_si256(p01, low),
                              _mm256_and_si256(p11, low), wx, wy);
  const __m256i hi = Bilerp16(_mm256_srli_epi16(p00, 8), _mm256_srli_epi16(p10, 8), _mm256_srli_epi16(p01, 8),
                              _mm256_srli_epi16(p11, 8), wx, wy);
  return _mm256_or_si256(_mm256_slli_epi16(hi, 8), lo);
}

// Texels at[k] and at[k + 1] of row `base`, each with its right neighbour, in one 128-bit half:
// {a_k b_k a_k+1 b_k+1}.
BRISORA_AVX2 __m128i TwoPairs(const uint32_t* base, const int32_t* at, int k) {
  const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + at[k]));
  return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(first), reinterpret_cast<const double*>(base + at[k + 1])));
}

// {a0 b0 a1 b1 | a4 b4 a5 b5}, {a2 b2 a3 b3 | a6 b6 a7 b7} -> {a0 .. a7}, {b0 .. b7}.
BRISORA_AVX2 void Split8(const uint32_t* base, const int32_t* at, __m256i& left, __m256i& right) {
  const __m256 a = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(TwoPairs(base, at, 0)), TwoPairs(base, at, 4), 1));
  const __m256 b = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(TwoPairs(base, at, 2)), TwoPairs(base, at, 6), 1));
  left = _mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
  right = _mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
}

// Each pixel's weight from its 16.16 position, in both 16-bit halves of its lane.
BRISORA_AVX2 __m256i Weights8(__m256i s) {
  const __m256i w = _mm256_and_si256(_mm256_srli_epi32(s, 8), _mm256_set1_epi32(255));
  return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// Sample4 on eight pixels: offsets {0, d, .., 7d}.
BRISORA_AVX2 __m256i Sample8(const Texels& t, int32_t sx, int32_t sy, __m256i offX, __m256i offY) {
  const __m256i x = _mm256_add_epi32(_mm256_set1_epi32(sx), offX), y = _mm256_add_epi32(_mm256_set1_epi32(sy), offY);
  alignas(32) int32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                     _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), _mm256_set1_epi32(t.width)),
                                      _mm256_srai_epi32(x, 16)));
  __m256i p00, p10, p01, p11;
  Split8(t.pixels, at, p00, p10);
  Split8(t.pixels + t.width, at, p01, p11);
  return Bilinear8(p00, p10, p01, p11, Weights8(x), Weights8(y));
}

// The channel at `shift` of eight premultiplied pixels times `k` / 65536, rounded, at most 255.
BRISORA_AVX2 __m256i Unpremultiply8(__m256i p, __m256i k, int shift) {
  const __m256i byte = _mm256_set1_epi32(255), half = _mm256_set1_epi32(32768);
  const __m256i v = _mm256_and_si256(_mm256_srli_epi32(p, shift), byte);
  return _mm256_slli_epi32(_mm256_min_epu32(_mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(v, k), half), 16), byte), shift);
}

// Finish<false> on eight pixels, the same results: clear stays clear (its reciprocal is 0) and
// opaque stays as it is (65536).
BRISORA_AVX2 __m256i Finish8(__m256i p) {
  const __m256i alpha = _mm256_srli_epi32(p, 24);
  const __m256i k = _mm256_i32gather_epi32(reinterpret_cast<const int*>(kReciprocal.of), alpha, 4);
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(alpha, 24), Unpremultiply8(p, k, 16)),
                         _mm256_or_si256(Unpremultiply8(p, k, 8), Unpremultiply8(p, k, 0)));
}

// SampleRun eight pixels at a time while the samples read inside `t`; returns how many it made,
// (sx, sy) moved past them.
template <bool kTinted>
[[gnu::target("avx2")]] inline int SampleRunWide(const Texels& t, int32_t& sx, int32_t& sy, int32_t dsx, int32_t dsy,
                                               const uint32_t tint[4], uint32_t* out, int n) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i offX = _mm256_mullo_epi32(steps, _mm256_set1_epi32(dsx)), offY = _mm256_mullo_epi32(steps, _mm256_set1_epi32(dsy));
  const __m256i opaque = _mm256_set1_epi32(255);
  const __m256i tintLow = _mm256_set1_epi32(static_cast<int>(tint[2] | tint[0] << 16));
  const __m256i tintHigh = _mm256_set1_epi32(static_cast<int>(tint[1] | tint[3] << 16));
  int i = 0;
  while (i + 8 <= n) {
    if (!Inside(t, sx, sy)) {
      out[i++] = Finish<kTinted>(Sample(t, sx, sy), tint);
      sx += dsx, sy += dsy;
      continue;
    }
    // Along a line the samples leave the rectangle once: the rest of the run for the narrower loops.
    if (!Inside(t, sx + 7 * dsx, sy + 7 * dsy)) break;
    __m256i p = Sample8(t, sx, sy, offX, offY);
    if constexpr (kTinted) {
      const __m256i low = _mm256_set1_epi32(static_cast<int>(kLow));
      const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(p, low), tintLow), 8);
      const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(p, 8), tintHigh), 8);
      p = _mm256_or_si256(_mm256_slli_epi16(hi, 8), lo);
    }
    const __m256i alpha = _mm256_srli_epi32(p, 24);
    const __m256i done = _mm256_or_si256(_mm256_cmpeq_epi32(alpha, opaque), _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()));
    if (_mm256_movemask_epi8(done) != -1) p = Finish8(p);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), p);
    i += 8, sx += 8 * dsx, sy += 8 * dsy;
  }
  return i;
}
#undef BRISORA_AVX2
#endif

// Finish(Sample()) for `n` pixels stepping (dsx, dsy) from (sx, sy), into `out`.
template <bool kTinted>
inline void SampleRun(const Texels& t, int32_t sx, int32_t sy, int32_t dsx, int32_t dsy, const uint32_t tint[4],
                      uint32_t* out, int n) {
  int i = 0;
#if defined(BRISORA_WIDE_LANES)
  if (WideLanes()) i = SampleRunWide<kTinted>(t, sx, sy, dsx, dsy, tint, out, n);
#endif
#if defined(__SSE2__)
  const __m128i offX = _mm_setr_epi32(0, dsx, 2 * dsx, 3 * dsx), offY = _mm_setr_epi32(0, dsy, 2 * dsy, 3 * dsy);
  const __m128i opaque = _mm_set1_epi32(255);
  // The tint's factors in the lanes of the channels they scale: blue and red, green and alpha.
  const __m128i tintLow = _mm_set1_epi32(static_cast<int>(tint[2] | tint[0] << 16));
  const __m128i tintHigh = _mm_set1_epi32(static_cast<int>(tint[1] | tint[3] << 16));
  while (i + 4 <= n) {
    // The texels read lie in a rectangle: when the first and the last sample's do, all do.
    if (!Inside(t, sx, sy) || !Inside(t, sx + 3 * dsx, sy + 3 * dsy)) {
      out[i++] = Finish<kTinted>(Sample(t, sx, sy), tint);
      sx += dsx, sy += dsy;
      continue;
    }
    __m128i p = Sample4(t, sx, sy, dsx, dsy, offX, offY);
    if constexpr (kTinted) {
      const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(p, _mm_set1_epi32(static_cast<int>(kLow))), tintLow), 8);
      const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_srli_epi16(p, 8), tintHigh), 8);
      p = _mm_or_si128(_mm_slli_epi16(hi, 8), lo);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), p);
    // Clear (all zero, as premultiplied) and opaque pixels are already straight; the tint is in.
    const __m128i alpha = _mm_srli_epi32(p, 24);
    const __m128i done = _mm_or_si128(_mm_cmpeq_epi32(alpha, opaque), _mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
    if (_mm_movemask_epi8(done) != 0xFFFF)
      for (int j = i; j < i + 4; ++j) out[j] = Finish<false>(out[j], tint);
    i += 4, sx += 4 * dsx, sy += 4 * dsy;
  }
#endif
  for (; i < n; ++i, sx += dsx, sy += dsy) out[i] = Finish<kTinted>(Sample(t, sx, sy), tint);
}

}  // namespace platform::render::pixel
