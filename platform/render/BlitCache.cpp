#include "platform/render/BlitCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PixelOps.h"
#include "platform/render/SizeClass.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

using pixel::Bilinear;
using pixel::Premultiply;

// A texture's sides come in classes (steps of at least 8 pixels), so that a spare texture fits
// many later copies.
int SideClass(int n) { return static_cast<int>(SizeClass(static_cast<size_t>(std::max(n, 0)), 32)); }

uint64_t ClassKey(int w, int h) { return static_cast<uint64_t>(w) << 32 | static_cast<uint32_t>(h); }

// Premultiply, with the clear and the opaque pixels (most of a picture) taken as they are.
[[gnu::always_inline]] inline uint32_t PremultiplyFast(Color32 c) {
  if (c.a == 0) return 0;
  if (c.a == 255) return 0xFF000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
  return Premultiply(c);
}

// Pixels x0..x1 x y0..y1 (exclusive ends) of `out`, each the average of 2 x 2 pixels of the
// level above (`width` x `height`, the last row or column repeating), read through `premultiplied`.
template <class P, class F>
void Halve(const P* up, int width, int height, BlitCache::Level& out, int x0, int y0, int x1, int y1,
           F premultiplied) {
  for (int y = y0; y < y1; ++y) {
    const P* a = up + static_cast<size_t>(std::min(2 * y, height - 1)) * width;
    const P* b = up + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width;
    uint32_t* row = out.pixels.get() + static_cast<size_t>(y) * out.width;
    for (int x = x0; x < x1; ++x) {
      const int c0 = std::min(2 * x, width - 1), c1 = std::min(2 * x + 1, width - 1);
      row[x] = Bilinear(premultiplied(a[c0]), premultiplied(a[c1]), premultiplied(b[c0]), premultiplied(b[c1]), 128, 128);
    }
  }
}

}  // namespace

uint64_t BlitCache::Hash(const Key& k) {
  uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.version;
  for (int32_t v : {k.sx, k.sy, k.sw, k.sh, k.width, k.height, k.angle}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  h = (h ^ k.tint) * 0x100000001B3ull ^ k.flips;
  // The index probes on the low bits: mix the high ones down.
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ h >> 32;
}

BlitCache::BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {
  spare_.reserve(kSpareSlots);
  slots_.reserve(kSlotsReserved);
  freeSlots_.reserve(kSlotsReserved);
  index_.Reserve(kSlotsReserved);
  sources_.reserve(kSourcesReserved);
  pool_.reserve(kPoolSlots);
  spareSources_.reserve(kSpareSources);
}

BlitCache::~BlitCache() {
  // SDL unlinks a freed texture from a list of every picture drawn onto the target, searching
  // from the most recently drawn: freeing the newest copies first keeps each search short.
  std::vector<const Entry*> held;
  for (const Entry& e : slots_)
    if (e.variant.texture) held.push_back(&e);
  std::sort(held.begin(), held.end(), [](const Entry* a, const Entry* b) { return a->serial > b->serial; });
  for (const Entry* e : held) SDL_DestroyTexture(e->variant.texture);
  for (auto s = spare_.rbegin(); s != spare_.rend(); ++s) SDL_DestroyTexture(s->texture);
}

SDL_Texture* BlitCache::Acquire(int width, int height) {
  const uint64_t sizeClass = ClassKey(width, height);
  for (size_t i = spare_.size(); i-- > 0;)
    if (spare_[i].sizeClass == sizeClass) {
      SDL_Texture* t = spare_[i].texture;
      spare_.erase(spare_.begin() + static_cast<std::ptrdiff_t>(i));
      spareBytes_ -= static_cast<size_t>(width) * height * 4;
      return t;
    }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (t) ++made_;
  return t;
}

void BlitCache::Release(SDL_Texture* texture, int width, int height) {
  if (!texture) return;
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  if (spareBytes_ + bytes > kMaxSpareBytes || spare_.size() >= kSpareSlots) {
    SDL_DestroyTexture(texture);
    ++freed_;
    return;
  }
  spare_.push_back({ClassKey(width, height), texture});
  spareBytes_ += bytes;
}

const BlitCache::Level& BlitCache::SourceLevel(const Texture& t, int level, const Area& area) {
  level = std::clamp(level, 0, kMaxLevel);
  Source& src = SourceOf(t);
  if (!src.ready || src.version != t.version()) {
    src.levels.resize(kMaxLevel + 1);
    int w = t.width(), h = t.height();
    for (Level& lv : src.levels) {
      lv.width = w, lv.height = h;
      lv.tilesX = (w + kTile - 1) / kTile;
      w = std::max(1, (w + 1) / 2), h = std::max(1, (h + 1) / 2);
    }
    // A picture that changed (a canvas re-baked, often resized) keeps its storage where it fits;
    // storage comes when a level is first drawn from.
    for (int i = 0; i <= kMaxLevel; ++i) {
      const Level& lv = src.levels[i];
      if (lv.chain == 0) continue;
      size_t need = 0;
      for (int j = i; j < i + lv.chain; ++j) need += Words(src.levels[j]);
      if (need > lv.words) Recycle(src, i);
      else Lay(src, i, lv.chain);
    }
    src.ready = true;
    src.version = t.version();
    src.life = t.lifeToken();
  }
  Fill(t, src, level, area);
  return src.levels[level];
}

BlitCache::Source& BlitCache::SourceOf(const Texture& t) {
  if (auto it = sources_.find(t.id()); it != sources_.end()) return it->second;
  if (spareSources_.empty()) return sources_[t.id()];
  auto node = std::move(spareSources_.back());
  spareSources_.pop_back();
  node.key() = t.id();
  return sources_.insert(std::move(node)).position->second;
}

void BlitCache::SweepSources() {
  for (auto it = sources_.begin(); it != sources_.end();) {
    Source& src = it->second;
    if (!src.ready || !src.life.expired()) {
      ++it;
      continue;
    }
    while (src.copies >= 0) Evict(src.copies);
    for (int i = 0; i < static_cast<int>(src.levels.size()); ++i) Recycle(src, i);
    src = Source{.levels = std::move(src.levels)};
    auto node = sources_.extract(it++);
    if (spareSources_.size() < kSpareSources) spareSources_.push_back(std::move(node));
  }
}

void BlitCache::Recycle(Source& src, int level) {
  Level& lv = src.levels[level];
  if (lv.chain == 0) return;
  const size_t bytes = lv.words * 4;
  if (pooledBytes_ + bytes <= kMaxPooledBytes && pool_.size() < kPoolSlots) {
    pool_.push_back({std::move(lv.pixels), lv.words});
    pooledBytes_ += bytes;
  }
  for (int i = level; i < level + lv.chain; ++i) src.levels[i].pixels = nullptr, src.levels[i].filled = nullptr;
  lv.words = 0, lv.chain = 0;
}

BlitCache::Storage BlitCache::NewStorage(size_t words) {
  // Rounded up to a class, so that a picture growing frame by frame, or the next of a similar
  // size, finds it again.
  const size_t rounded = SizeClass(words, 64);
  return {Pixels(new uint32_t[rounded], BlockDelete{true}), rounded};
}

void BlitCache::Reserve(Source& src, int level) {
  // Filling a level of a picture halved twice or more reads the level before it.
  int first = level;
  while (first > 1 && !src.levels[first - 1].pixels) --first;
  size_t need = 0;
  for (int i = first; i <= level; ++i) need += Words(src.levels[i]);
  // The smallest kept storage that holds them.
  size_t best = pool_.size();
  for (size_t i = 0; i < pool_.size(); ++i)
    if (pool_[i].words >= need && (best == pool_.size() || pool_[i].words < pool_[best].words)) best = i;
  Storage s;
  if (best == pool_.size()) {
    s = NewStorage(need);
  } else {
    s = std::move(pool_[best]);
    pooledBytes_ -= s.words * 4;
    pool_[best] = std::move(pool_.back());
    pool_.pop_back();
  }
  Level& owner = src.levels[first];
  owner.pixels = std::move(s.pixels), owner.words = s.words, owner.chain = level - first + 1;
  Lay(src, first, owner.chain);
}

void BlitCache::Lay(Source& src, int first, int count) {
  uint32_t* at = src.levels[first].pixels.get();
  for (int i = first; i < first + count; ++i) {
    Level& lv = src.levels[i];
    if (i != first) lv.pixels = Pixels(at, BlockDelete{false});
    lv.filled = reinterpret_cast<uint8_t*>(at + static_cast<size_t>(lv.width) * lv.height);
    std::fill_n(lv.filled, Tiles(lv), uint8_t{0});
    at += Words(lv);
  }
}

void BlitCache::Fill(const Texture& t, Source& src, int level, Area area) {
  if (!src.levels[level].pixels) Reserve(src, level);
  Level& lv = src.levels[level];
  area.minX = std::clamp(area.minX, 0, lv.width - 1), area.maxX = std::clamp(area.maxX, area.minX, lv.width - 1);
  area.minY = std::clamp(area.minY, 0, lv.height - 1), area.maxY = std::clamp(area.maxY, area.minY, lv.height - 1);
  for (int ty = area.minY / kTile; ty <= area.maxY / kTile; ++ty)
    for (int tx = area.minX / kTile; tx <= area.maxX / kTile; ++tx)
      if (!lv.filled[static_cast<size_t>(ty) * lv.tilesX + tx]) FillTile(t, src, level, tx, ty);
}

void BlitCache::FillTile(const Texture& t, Source& src, int level, int tx, int ty) {
  Level& lv = src.levels[level];
  const int x0 = tx * kTile, y0 = ty * kTile;
  const int x1 = std::min(lv.width, x0 + kTile), y1 = std::min(lv.height, y0 + kTile);
  if (level == 0) {
    for (int y = y0; y < y1; ++y) {
      const Color32* in = t.topDownData() + static_cast<size_t>(y) * lv.width;
      uint32_t* out = lv.pixels.get() + static_cast<size_t>(y) * lv.width;
      for (int x = x0; x < x1; ++x) out[x] = PremultiplyFast(in[x]);
    }
  } else if (level == 1) {
    // Straight from the picture: the premultiplied full size is not kept unless drawn from.
    Halve(t.topDownData(), src.levels[0].width, src.levels[0].height, lv, x0, y0, x1, y1,
          [](Color32 c) { return PremultiplyFast(c); });
  } else {
    Fill(t, src, level - 1, {2 * x0, 2 * y0, 2 * x1 - 1, 2 * y1 - 1});
    const Level& up = src.levels[level - 1];
    Halve(up.pixels.get(), up.width, up.height, lv, x0, y0, x1, y1, [](uint32_t p) { return p; });
  }
  lv.filled[static_cast<size_t>(ty) * lv.tilesX + tx] = 1;
}

void BlitCache::Render(const Texture& t, const Key& k, int bw, int bh, uint32_t* out, int pitch) {
  // Sampling a level at most twice as fine as the copy keeps reads dense and the picture smooth.
  int level = 0;
  for (float ratio = std::min(static_cast<float>(k.sw) / k.width, static_cast<float>(k.sh) / k.height);
       ratio >= 2 && level < kMaxLevel; ratio /= 2)
    ++level;
  const Area area{k.sx >> level, k.sy >> level, (k.sx + k.sw - 1) >> level, (k.sy + k.sh - 1) >> level};
  const Level& lv = SourceLevel(t, level, area);
  // The texels are read along slanted lines: have them all on their way first.
  for (int y = area.minY; y <= area.maxY; ++y)
    for (int x = area.minX; x <= area.maxX + 15; x += 16)
      __builtin_prefetch(lv.pixels.get() + static_cast<size_t>(y) * lv.width + std::min(x, area.maxX));
  const float f = 1.0f / static_cast<float>(1 << level);
  const float rad = k.angle * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  // A copy pixel centre (x, y) maps to the quad's (u, v) in 0..1, then to source pixels.
  const float su = (k.flips & 1 ? -1.0f : 1.0f) * k.sw, sv = (k.flips & 2 ? -1.0f : 1.0f) * k.sh;
  const float duX = c / k.width, dvX = -s / k.height, duY = s / k.width, dvY = c / k.height;
  const pixel::Tint tint(k.tint);
  const pixel::Texels texels{lv.pixels.get(), lv.width, area.minX, area.minY, area.maxX, area.maxY};
  for (int y = 0; y < bh; ++y) {
    uint32_t* row = out + static_cast<ptrdiff_t>(y) * pitch;
    const float px0 = 0.5f - bw / 2.0f, py = y + 0.5f - bh / 2.0f;
    const float u0 = px0 * duX + py * duY + 0.5f, v0 = px0 * dvX + py * dvY + 0.5f;
    // The run of x where 0 <= u, v <= 1.
    float lo = 0, hi = static_cast<float>(bw - 1);
    for (const auto& [start, step] : {std::pair{u0, duX}, std::pair{v0, dvX}}) {
      if (std::fabs(step) < 1e-9f) {
        if (start < 0 || start > 1) lo = 1, hi = 0;
        continue;
      }
      const float a = -start / step, b = (1 - start) / step;
      lo = std::max(lo, std::min(a, b));
      hi = std::min(hi, std::max(a, b));
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(lo))), x1 = std::min(bw - 1, static_cast<int>(std::floor(hi)));
    if (x1 < x0) {
      std::fill(row, row + bw, 0u);
      continue;
    }
    std::fill(row, row + x0, 0u);
    std::fill(row + x1 + 1, row + bw, 0u);
    // Source position minus half a pixel, in 16.16 fixed point, stepping along the row.
    const float fu = u0 + x0 * duX, fv = v0 + x0 * dvX;
    const float baseX = (k.flips & 1 ? k.sx + k.sw : k.sx) + fu * su, baseY = (k.flips & 2 ? k.sy + k.sh : k.sy) + fv * sv;
    int32_t sx = static_cast<int32_t>((baseX * f - 0.5f) * 65536.0f), sy = static_cast<int32_t>((baseY * f - 0.5f) * 65536.0f);
    const int32_t dsx = static_cast<int32_t>(duX * su * f * 65536.0f), dsy = static_cast<int32_t>(dvX * sv * f * 65536.0f);
    if (tint.tinted) pixel::SampleRun<true>(texels, sx, sy, dsx, dsy, tint.factor, row + x0, x1 - x0 + 1);
    else pixel::SampleRun<false>(texels, sx, sy, dsx, dsy, tint.factor, row + x0, x1 - x0 + 1);
  }
}

bool BlitCache::Make(const Texture& t, Entry& e) {
  ++copies_;
  const Key& k = e.key;
  const float rad = k.angle * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  const int bw = k.angle == 0 ? k.width : static_cast<int>(std::ceil(std::fabs(k.width * c) + std::fabs(k.height * s)));
  const int bh = k.angle == 0 ? k.height : static_cast<int>(std::ceil(std::fabs(k.width * s) + std::fabs(k.height * c)));
  if (!e.variant.texture || e.capacityW < bw || e.capacityH < bh) {
    // A site's own copy drawn over in a texture too small: it makes way for one that fits.
    if (e.variant.texture) Drop(e);
    const int cw = SideClass(bw), ch = SideClass(bh);
    SDL_Texture* texture = Acquire(cw, ch);
    if (!texture) return false;
    e.variant.texture = texture;
    e.capacityW = cw;
    e.capacityH = ch;
    Count(e, 1);
  }
  const SDL_Rect area{0, 0, bw, bh};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(e.variant.texture, &area, &pixels, &pitch) != 0) {
    Drop(e);
    return false;
  }
  Render(t, k, bw, bh, static_cast<uint32_t*>(pixels), pitch / 4);
  pixelsCopied_ += static_cast<uint64_t>(bw) * bh;
  framePixels_ += static_cast<uint64_t>(bw) * bh;
  SDL_UnlockTexture(e.variant.texture);
  // Unrotated copies of an opaque picture in an opaque tint are opaque too.
  const bool opaque = k.angle == 0 && (k.tint & 255) == 255 && t.opaque();
  e.variant = {e.variant.texture, bw, bh, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND};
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
  e.linkedAt = frame_;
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
  ++drops_;
  Entry& e = slots_[slot];
  Unlink(slot);
  if (!e.own) index_.Erase(e.hash, slot);
  Unchain(slot);
  Drop(e);
  e.own = false;
  freeSlots_.push_back(slot);
}

void BlitCache::Count(const Entry& e, int sign) {
  const size_t bytes = static_cast<size_t>(e.capacityW) * e.capacityH * 4;
  bytes_ += sign * bytes;
  if (e.own) ownBytes_ += sign * bytes;
}

void BlitCache::Drop(Entry& e) {
  Count(e, -1);
  Release(e.variant.texture, e.capacityW, e.capacityH);
  e.variant = {};
}

void BlitCache::Chain(const Texture& t, int slot) {
  Source& src = SourceOf(t);
  if (src.copiesVersion != t.version()) {
    // The picture changed: its copies so far are of pixels no lookup asks for again.
    while (src.copies >= 0) Evict(src.copies);
    src.copiesVersion = t.version();
  }
  Entry& e = slots_[slot];
  e.chainPrev = -1, e.chainNext = src.copies;
  if (src.copies >= 0) slots_[src.copies].chainPrev = slot;
  src.copies = slot;
}

void BlitCache::Unchain(int slot) {
  Entry& e = slots_[slot];
  if (e.key.texture >> 63) return;  // a painted picture: in no chain
  if (e.chainPrev >= 0) {
    slots_[e.chainPrev].chainNext = e.chainNext;
  } else if (auto s = sources_.find(e.key.texture); s != sources_.end() && s->second.copies == slot) {
    s->second.copies = e.chainNext;
  }
  if (e.chainNext >= 0) slots_[e.chainNext].chainPrev = e.chainPrev;
  e.chainPrev = e.chainNext = -1;
}

bool BlitCache::Key::SamePicture(const Key& o) const {
  return texture == o.texture && version == o.version && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh &&
         tint == o.tint && flips == o.flips && (angle == 0) == (o.angle == 0);
}

bool BlitCache::Key::Near(const Key& o) const {
  const int turn = std::abs(angle - o.angle);
  return SamePicture(o) && std::min(turn, 360 - turn) <= kSlackDegrees && std::abs(width - o.width) <= kSlackPixels &&
         std::abs(height - o.height) <= kSlackPixels;
}

BlitCache::Key BlitCache::MakeKey(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX,
                                  bool flipY, Color32 tint) const {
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
  return k;
}

void BlitCache::Touch(int slot) { slots_[slot].lastUsed = frame_; }

BlitCache::Key BlitCache::Lead(Key k, int angle, int width, int height) {
  const int turn = ((k.angle - angle) % 360 + 540) % 360 - 180;  // the shorter way round
  if (k.angle != 0 && angle != 0 && turn != 0) {
    const int led = ((k.angle + (turn > 0 ? kSlackDegrees : -kSlackDegrees)) % 360 + 360) % 360;
    if (led != 0) k.angle = led;
  }
  auto ahead = [](int32_t now, int before) { return std::max(1, now + (now > before ? kSlackPixels : now < before ? -kSlackPixels : 0)); };
  k.width = ahead(k.width, width), k.height = ahead(k.height, height);
  return k;
}

BlitCache::Variant BlitCache::Get(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX,
                                  bool flipY, Color32 tint, BlitHint* hint) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || t.width() <= 0 || t.height() <= 0) return {};
  ++lookups_;
  const Key asked = MakeKey(t, src, width, height, angle, flipX, flipY, tint);
  Key k = asked;
  // The site's own copy, drawn over when it misses again while the cache is full.
  int own = -1;
  if (hint && hint->own >= 0 && hint->own < static_cast<int>(slots_.size()) &&
      slots_[hint->own].serial == hint->ownSerial && slots_[hint->own].variant.texture) {
    own = hint->own;
    Touch(own);
  }
  // The site's last copy, while it is there.
  int last = -1;
  if (hint && hint->slot >= 0 && hint->slot < static_cast<int>(slots_.size()) &&
      slots_[hint->slot].serial == hint->serial && slots_[hint->slot].variant.texture)
    last = hint->slot;
  // A site deferred for the last time is drawn now: the share kept for it is the others' again.
  if (last >= 0 && hint->deferred >= kMaxDeferrals) due_ -= std::min(due_, AreaOf(slots_[last]));
  if (last >= 0) {
    const Key& held = slots_[last].key;
    // Exact, or moving: the pose changed since the last frame and is still near the copy's.
    const bool moved = hint->angle != k.angle || hint->width != k.width || hint->height != k.height;
    if (held == k || (moved && held.Near(k))) return Serve(*hint, last, asked, false);
    // A moving site's next copy leads its motion by the slack: it serves twice as long.
    if (moved) k = Lead(k, hint->angle, hint->width, hint->height);
  }
  const uint64_t hash = Hash(k);
  int slot = index_.Find(hash, [&](int s) { return slots_[s].key == k; });
  if (slot < 0 && last >= 0 && framePixels_ + due_ >= kFramePixels && hint->deferred < kMaxDeferrals &&
      slots_[last].key.SamePicture(k)) {
    // Deferred for the last time: its next copy is made whatever the frame has spent.
    if (hint->deferred + 1 == kMaxDeferrals) dueNext_ += AreaOf(slots_[last]);
    return Serve(*hint, last, asked, true);
  }
  if (slot < 0) {
    // Over the budget, a site's copy is its own: the copies held for everyone stay, so that a
    // cycle of poses longer than the cache still finds some of them again.
    const bool full = hint && bytes_ - ownBytes_ + std::max(ownBytes_, kOwnBytes) >= kMaxBytes;
    slot = full && own >= 0 ? own : NewSlot();
    Entry& e = slots_[slot];
    if (slot == own) Unchain(slot);
    else e.own = full;
    e.key = k;
    if (!Make(t, e)) {
      if (slot == own) Evict(slot);
      else freeSlots_.push_back(slot), e.own = false;
      if (hint) *hint = {};
      return {};
    }
    e.serial = ++serials_;
    e.hash = static_cast<uint32_t>(hash);
    if (!e.own) index_.Insert(hash, slot);
    if (slot != own) Link(slot);
    Chain(t, slot);
    if (e.own) own = slot;
  }
  Touch(slot);
  if (hint) {
    *hint = {slot, slots_[slot].serial, asked.angle, asked.width, asked.height, -1, 0};
    if (own >= 0) hint->own = own, hint->ownSerial = slots_[own].serial;
  }
  return slots_[slot].variant;
}

BlitCache::Variant BlitCache::Serve(BlitHint& hint, int slot, const Key& asked, bool deferred) {
  hint.angle = asked.angle, hint.width = asked.width, hint.height = asked.height;
  hint.deferred = deferred ? hint.deferred + 1 : 0;
  Touch(slot);
  return slots_[slot].variant;
}

uint32_t* BlitCache::BeginPaint(BlitHint& hint, int width, int height, int& pitch) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  int slot = -1;
  if (hint.slot >= 0 && hint.slot < static_cast<int>(slots_.size())) {
    Entry& last = slots_[hint.slot];
    if (last.serial == hint.serial && last.variant.texture && last.key.texture >> 63) {
      if (last.capacityW >= width && last.capacityH >= height) slot = hint.slot;
      else Evict(hint.slot);
    }
  }
  if (slot < 0) {
    const int cw = SideClass(width), ch = SideClass(height);
    SDL_Texture* texture = Acquire(cw, ch);
    if (!texture) return nullptr;
    slot = NewSlot();
    Entry& e = slots_[slot];
    e.serial = ++serials_;
    e.key = Key{.texture = uint64_t{1} << 63 | e.serial};  // a site's own: no lookup finds it
    e.own = true;
    e.variant = {texture, 0, 0, SDL_BLENDMODE_BLEND};
    e.capacityW = cw, e.capacityH = ch;
    Count(e, 1);
    Link(slot);
  }
  Entry& e = slots_[slot];
  const SDL_Rect area{0, 0, width, height};
  void* pixels = nullptr;
  if (SDL_LockTexture(e.variant.texture, &area, &pixels, &pitch) != 0) {
    Evict(slot);
    hint = {};
    return nullptr;
  }
  ++paints_;
  framePixels_ += static_cast<uint64_t>(width) * height;  // a frame's budget is for both
  pitch /= 4;
  e.variant.width = width, e.variant.height = height;
  Touch(slot);
  hint = {slot, e.serial, 0, width, height};
  return static_cast<uint32_t*>(pixels);
}

BlitCache::Variant BlitCache::EndPaint(const BlitHint& hint) {
  const Entry& e = slots_[hint.slot];
  SDL_UnlockTexture(e.variant.texture);
  return e.variant;
}

bool BlitCache::Keep(const BlitHint& hint) {
  if (hint.slot < 0 || hint.slot >= static_cast<int>(slots_.size())) return false;
  const Entry& e = slots_[hint.slot];
  if (e.serial != hint.serial || !e.variant.texture) return false;
  Touch(hint.slot);
  return true;
}

bool BlitCache::Keep(BlitHint& hint) {
  if (Kept(hint)) return true;
  if (!Keep(static_cast<const BlitHint&>(hint))) return false;
  hint.keptAt = frame_ + 1, hint.keptDrops = drops_;
  return true;
}

void BlitCache::EndFrame() {
  ++frame_;
  framePixels_ = 0;
  due_ = dueNext_, dueNext_ = 0;
  if (frame_ % kSweepFrames == 0) SweepSources();
  // The list is in order of linking, and a copy is used at or after its linking. A copy used
  // since it was linked moves to the new end when eviction reaches it (once a pass), so what is
  // evicted is the least recently used, near enough.
  size_t chances = slots_.size() - freeSlots_.size();
  while (oldest_ >= 0) {
    Entry& e = slots_[oldest_];
    const bool expired = e.lastUsed + kKeepFrames < frame_, over = bytes_ > kMaxBytes;
    if (!expired && !over && e.linkedAt + kKeepFrames >= frame_) break;  // none behind has expired
    if (!expired && e.lastUsed > e.linkedAt && chances > 0) {
      --chances;
      const int slot = oldest_;
      Unlink(slot);
      Link(slot);
      continue;
    }
    if (!expired && !over) break;
    Evict(oldest_);
  }
}

}  // namespace platform::render
