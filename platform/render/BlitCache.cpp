#include "platform/render/BlitCache.h"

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

// Texture sizes come in classes a quarter of a power of two apart (at least 8 pixels), so that
// a spare texture fits many later copies.
int SizeClass(int n) {
  int top = 8;
  while (top * 2 <= n) top *= 2;
  const int step = std::max(8, top / 4);
  return (n + step - 1) / step * step;
}

uint64_t ClassKey(int w, int h) { return static_cast<uint64_t>(w) << 32 | static_cast<uint32_t>(h); }

}  // namespace

size_t BlitCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
  for (int32_t v : {k.sx, k.sy, k.sw, k.sh, k.width, k.height, k.angle}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  h = (h ^ k.tint) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ k.flips);
}

BlitCache::~BlitCache() {
  for (const auto& [key, slot] : index_)
    if (SDL_Texture* t = slots_[slot].variant.texture) SDL_DestroyTexture(t);
  for (auto& [size, list] : spare_)
    for (SDL_Texture* t : list) SDL_DestroyTexture(t);
}

SDL_Texture* BlitCache::Acquire(int width, int height) {
  if (auto it = spare_.find(ClassKey(width, height)); it != spare_.end() && !it->second.empty()) {
    SDL_Texture* t = it->second.back();
    it->second.pop_back();
    spareBytes_ -= static_cast<size_t>(width) * height * 4;
    return t;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t) ++made_;
  return t;
}

void BlitCache::Release(SDL_Texture* texture, int width, int height) {
  if (!texture) return;
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  if (spareBytes_ + bytes > kMaxSpareBytes) {
    SDL_DestroyTexture(texture);
    ++freed_;
    return;
  }
  spare_[ClassKey(width, height)].push_back(texture);
  spareBytes_ += bytes;
}

bool BlitCache::Make(const Texture& t, Entry& e) {
  const Key& k = e.key;
  const float rad = k.angle * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  const int bw = k.angle == 0 ? k.width : static_cast<int>(std::ceil(std::fabs(k.width * c) + std::fabs(k.height * s)));
  const int bh = k.angle == 0 ? k.height : static_cast<int>(std::ceil(std::fabs(k.width * s) + std::fabs(k.height * c)));
  pixels_.assign(static_cast<size_t>(bw) * bh, 0);
  const int x0 = k.sx, y0 = k.sy, x1 = k.sx + k.sw - 1, y1 = k.sy + k.sh - 1;
  const bool fx = k.flips & 1, fy = k.flips & 2;
  const Color32 tint{static_cast<uint8_t>(k.tint >> 24), static_cast<uint8_t>(k.tint >> 16),
                     static_cast<uint8_t>(k.tint >> 8), static_cast<uint8_t>(k.tint)};
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      // Back from the copy's pixel to the unrotated quad, then to the source rect.
      const float px = x + 0.5f - bw / 2.0f, py = y + 0.5f - bh / 2.0f;
      float u = (px * c + py * s) / k.width + 0.5f, v = (-px * s + py * c) / k.height + 0.5f;
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      if (fx) u = 1 - u;
      if (fy) v = 1 - v;
      const Premultiplied p = Sample(t, k.sx + u * k.sw, k.sy + v * k.sh, x0, y0, x1, y1);
      if (p.a > 0) pixels_[static_cast<size_t>(y) * bw + x] = Pack(p, tint);
    }
  const int cw = SizeClass(bw), ch = SizeClass(bh);
  SDL_Texture* texture = Acquire(cw, ch);
  if (!texture) return false;
  const SDL_Rect area{0, 0, bw, bh};
  SDL_UpdateTexture(texture, &area, pixels_.data(), bw * 4);
  // Unrotated copies of an opaque picture in an opaque tint are opaque too.
  const bool opaque = k.angle == 0 && tint.a == 255 && t.opaque();
  e.variant = {texture, bw, bh, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND};
  e.capacityW = cw;
  e.capacityH = ch;
  bytes_ += static_cast<size_t>(cw) * ch * 4;
  return true;
}

int BlitCache::NewSlot() {
  if (!freeSlots_.empty()) {
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  slots_.emplace_back();
  return static_cast<int>(slots_.size()) - 1;
}

void BlitCache::Link(int slot) {
  Entry& e = slots_[slot];
  e.prev = -1;
  e.next = newest_;
  if (newest_ >= 0) slots_[newest_].prev = slot;
  newest_ = slot;
  if (oldest_ < 0) oldest_ = slot;
}

void BlitCache::Unlink(int slot) {
  Entry& e = slots_[slot];
  (e.prev >= 0 ? slots_[e.prev].next : newest_) = e.next;
  (e.next >= 0 ? slots_[e.next].prev : oldest_) = e.prev;
  e.prev = e.next = -1;
}

void BlitCache::Evict(int slot) {
  Entry& e = slots_[slot];
  Unlink(slot);
  index_.erase(e.key);
  bytes_ -= static_cast<size_t>(e.capacityW) * e.capacityH * 4;
  Release(e.variant.texture, e.capacityW, e.capacityH);
  e.variant = {};
  freeSlots_.push_back(slot);
}

BlitCache::Variant BlitCache::Get(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX,
                                  bool flipY, Color32 tint) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || t.width() <= 0 || t.height() <= 0) return {};
  Key k{t.id(),
        t.version(),
        std::clamp(static_cast<int32_t>(std::lround(src.x)), 0, t.width() - 1),
        std::clamp(static_cast<int32_t>(std::lround(src.y)), 0, t.height() - 1),
        0,
        0,
        width,
        height,
        ((angle % 360) + 360) % 360,
        static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 | static_cast<uint32_t>(tint.b) << 8 | tint.a,
        static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0))};
  k.sw = std::clamp(static_cast<int32_t>(std::lround(src.width)), 1, t.width() - k.sx);
  k.sh = std::clamp(static_cast<int32_t>(std::lround(src.height)), 1, t.height() - k.sy);
  auto [it, added] = index_.try_emplace(k, -1);
  if (added) {
    const int slot = NewSlot();
    slots_[slot].key = k;
    if (!Make(t, slots_[slot])) {
      freeSlots_.push_back(slot);
      index_.erase(it);
      return {};
    }
    it->second = slot;
    Link(slot);
  } else if (slots_[it->second].lastUsed != frame_ && it->second != newest_) {
    Unlink(it->second);
    Link(it->second);
  }
  Entry& e = slots_[it->second];
  e.lastUsed = frame_;
  return e.variant;
}

void BlitCache::EndFrame() {
  ++frame_;
  while (oldest_ >= 0 && (slots_[oldest_].lastUsed + kKeepFrames < frame_ || bytes_ > kMaxBytes)) Evict(oldest_);
}

}  // namespace platform::render
