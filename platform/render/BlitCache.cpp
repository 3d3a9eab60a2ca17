#include "platform/render/BlitCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace platform::render {

namespace {

struct Premultiplied {
  float r, g, b, a;
};

Premultiplied Fetch(const Texture& t, int x, int y, int x0, int y0, int x1, int y1) {
  x = std::clamp(x, x0, x1);
  y = std::clamp(y, y0, y1);
  const Color32 c = t.topDownData()[static_cast<size_t>(y) * t.width() + x];
  const float a = c.a / 255.0f;
  return {c.r * a, c.g * a, c.b * a, a};
}

// Bilinear sample at storage pixel coordinates (sx, sy), premultiplied, within the source rect.
Premultiplied Sample(const Texture& t, float sx, float sy, int x0, int y0, int x1, int y1) {
  const float fx = sx - 0.5f, fy = sy - 0.5f;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  const Premultiplied a = Fetch(t, ix, iy, x0, y0, x1, y1), b = Fetch(t, ix + 1, iy, x0, y0, x1, y1);
  const Premultiplied c = Fetch(t, ix, iy + 1, x0, y0, x1, y1), d = Fetch(t, ix + 1, iy + 1, x0, y0, x1, y1);
  auto mix = [&](float p, float q, float r, float s) { return (p * (1 - tx) + q * tx) * (1 - ty) + (r * (1 - tx) + s * tx) * ty; };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

uint32_t Pack(const Premultiplied& p, Color32 tint) {
  const float a = p.a * tint.a / 255.0f;
  if (a <= 0.5f / 255.0f) return 0;
  const float k = 1.0f / p.a;  // back to straight alpha
  auto ch = [&](float v, uint8_t m) {
    return static_cast<uint32_t>(std::clamp(std::lround(v * k * m / 255.0f), 0l, 255l));
  };
  const uint32_t alpha = static_cast<uint32_t>(std::lround(a * 255.0f));
  return alpha << 24 | ch(p.r, tint.r) << 16 | ch(p.g, tint.g) << 8 | ch(p.b, tint.b);
}

}  // namespace

size_t BlitCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
  for (int32_t v : {k.sx, k.sy, k.sw, k.sh, k.width, k.height, k.angle}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  h = (h ^ k.tint) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ k.flips);
}

BlitCache::~BlitCache() {
  for (auto& [k, e] : entries_)
    if (e.variant.texture) SDL_DestroyTexture(e.variant.texture);
}

void BlitCache::Make(const Texture& t, const Key& k, Entry& e) {
  const float rad = k.angle * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  const int bw = k.angle == 0 ? k.width : static_cast<int>(std::ceil(std::fabs(k.width * c) + std::fabs(k.height * s)));
  const int bh = k.angle == 0 ? k.height : static_cast<int>(std::ceil(std::fabs(k.width * s) + std::fabs(k.height * c)));
  pixels_.assign(static_cast<size_t>(bw) * bh, 0);
  const int x0 = k.sx, y0 = k.sy, x1 = k.sx + k.sw - 1, y1 = k.sy + k.sh - 1;
  const bool fx = k.flips & 1, fy = k.flips & 2;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      // Back from the copy's pixel to the unrotated quad, then to the source rect.
      const float px = x + 0.5f - bw / 2.0f, py = y + 0.5f - bh / 2.0f;
      float u = (px * c + py * s) / k.width + 0.5f, v = (-px * s + py * c) / k.height + 0.5f;
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      if (fx) u = 1 - u;
      if (fy) v = 1 - v;
      const Premultiplied p = Sample(t, k.sx + u * k.sw, k.sy + v * k.sh, x0, y0, x1, y1);
      if (p.a > 0) pixels_[static_cast<size_t>(y) * bw + x] = Pack(p, Color32{static_cast<uint8_t>(k.tint >> 24), static_cast<uint8_t>(k.tint >> 16), static_cast<uint8_t>(k.tint >> 8), static_cast<uint8_t>(k.tint)});
    }
  e.variant.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
  if (!e.variant.texture) return;
  SDL_UpdateTexture(e.variant.texture, nullptr, pixels_.data(), bw * 4);
  SDL_SetTextureBlendMode(e.variant.texture, SDL_BLENDMODE_BLEND);
  e.variant.width = bw;
  e.variant.height = bh;
  e.bytes = static_cast<size_t>(bw) * bh * 4;
  bytes_ += e.bytes;
}

BlitCache::Variant BlitCache::Get(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX,
                                  bool flipY, Color32 tint) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return {};
  Key k{t.id(),
        t.version(),
        std::clamp(static_cast<int32_t>(std::lround(src.x)), 0, std::max(t.width() - 1, 0)),
        std::clamp(static_cast<int32_t>(std::lround(src.y)), 0, std::max(t.height() - 1, 0)),
        0,
        0,
        width,
        height,
        ((angle % 360) + 360) % 360,
        static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 | static_cast<uint32_t>(tint.b) << 8 | tint.a,
        static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0))};
  k.sw = std::clamp(static_cast<int32_t>(std::lround(src.width)), 1, t.width() - k.sx);
  k.sh = std::clamp(static_cast<int32_t>(std::lround(src.height)), 1, t.height() - k.sy);
  if (t.width() <= 0 || t.height() <= 0) return {};
  Entry& e = entries_[k];
  if (!e.variant.texture) Make(t, k, e);
  e.lastUsed = frame_;
  return e.variant;
}

void BlitCache::Evict(bool overBudgetOnly) {
  if (!overBudgetOnly) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.lastUsed + kKeepFrames < frame_) {
        bytes_ -= it->second.bytes;
        if (it->second.variant.texture) SDL_DestroyTexture(it->second.variant.texture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  while (bytes_ > kMaxBytes && !entries_.empty()) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    bytes_ -= oldest->second.bytes;
    if (oldest->second.variant.texture) SDL_DestroyTexture(oldest->second.variant.texture);
    entries_.erase(oldest);
  }
}

void BlitCache::EndFrame() {
  ++frame_;
  Evict(frame_ % 30 != 0);
}

}  // namespace platform::render
