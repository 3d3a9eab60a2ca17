#pragma once
// Software rendering is fast only for unscaled, untinted copies between textures of the
// screen's pixel format. For the software renderer, sprites are therefore drawn from copies
// already scaled, flipped, rotated (to whole degrees) and tinted as they appear on screen, made
// on the CPU once and kept while they are used, so a still scene costs plain copies each frame
// and an animated bone finds again the pictures of poses it has been in. Copies live in a
// least-recently-used list: a lookup, a use and an eviction each cost O(1), and a use writes only
// the copy's own entry (it moves in the list when eviction reaches it). An evicted copy's
// texture is kept (by size class) for the next copy, so SDL textures are seldom made or freed.
// The copies for everyone take at most kMaxBytes less the sites' own copies (at least kOwnBytes
// kept for those): once they do, a drawing site that misses draws its copy over its own last one
// instead of pushing out copies others may find again (an animation cycling through more poses
// than fit keeps hitting those that stayed).
// Once a frame has copied and painted kFramePixels pixels, a site that holds a copy of the same
// picture in another pose draws its last copy again (for up to kMaxDeferrals frames in a row), so
// that a burst of moving bones is spread over frames. The copies of sites deferred for the last
// time are counted in the next frame's share first, so that they do not all come on top of it.
// A picture's copies go as soon as its pixels change, and with its premultiplied levels as soon as
// it is gone; the storage of those levels is kept (up to kMaxPooledBytes) for the next pictures,
// so that pictures coming and going allocate nothing once the cache has warmed up. The levels a
// draw reads through (a picture halved three times is made from it halved twice, and once) take
// one block together, so that a picture first drawn small needs one block kept, not three.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/BlitHint.h"
#include "platform/render/Color32.h"
#include "platform/render/SlotIndex.h"

namespace platform::render {

class Texture;

class BlitCache {
 public:
  struct Variant {
    SDL_Texture* texture = nullptr;  // the picture is its top-left width x height pixels
    int width = 0, height = 0;       // the rotated bounding box for rotated copies
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  };
  static constexpr uint64_t kKeepFrames = 120;
  // Copies held, and spare textures kept for later copies: 32 MiB together at most.
  static constexpr size_t kMaxBytes = 30u << 20;
  static constexpr size_t kMaxSpareBytes = 2u << 20;
  // Of kMaxBytes, what is kept for the copies of single sites (they may take more; then the
  // copies for everyone take less).
  static constexpr size_t kOwnBytes = 6u << 20;
  static constexpr size_t kSpareSlots = 4096;  // spare textures held without growing the list
  // Level storage of pictures gone, kept for new ones.
  static constexpr size_t kMaxPooledBytes = 4u << 20;
  static constexpr size_t kPoolSlots = 64;
  // Copies and pictures held without growing their lists.
  static constexpr size_t kSlotsReserved = 4096, kSourcesReserved = 512, kSpareSources = 64;
  // Pictures gone are looked for every this many frames.
  static constexpr uint64_t kSweepFrames = 8;

  explicit BlitCache(SDL_Renderer* renderer);
  BlitCache(const BlitCache&) = delete;
  BlitCache& operator=(const BlitCache&) = delete;
  ~BlitCache();

  static constexpr uint64_t kFramePixels = 224u << 10;
  static constexpr int kMaxDeferrals = 2;

  // A copy this far from the asked pose still serves a site that is moving (see BlitHint).
  static constexpr int kSlackDegrees = 2, kSlackPixels = 1;

  // `src` in the texture's storage pixels (top-left origin); `angle` clockwise degrees. With a
  // hint, the site's last copy is returned while it is within the slack of the asked pose
  // (exactly the asked one once the site holds still), and the hint is updated.
  Variant Get(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX, bool flipY, Color32 tint,
              BlitHint* hint = nullptr);
  // A picture a drawing site paints itself, `width` x `height` (a bent mesh in screen space):
  // `paint(pixels, pitch)` fills the texture's top-left pixels (straight ARGB, rows `pitch`
  // pixels apart). The site's last picture (`hint`) is painted over when its texture is large
  // enough, else it makes way for a new one; kept and dropped like a copy (see Keep).
  template <class F>
  Variant Paint(BlitHint& hint, int width, int height, F&& paint) {
    int pitch = 0;
    uint32_t* pixels = BeginPaint(hint, width, height, pitch);
    if (!pixels) return {};
    paint(pixels, pitch);
    return EndPaint(hint);
  }

  static constexpr int kMaxLevel = 3;
  static constexpr int kTile = 32;  // levels are filled in tiles of this many pixels square
  // A level's storage: a block of its own, or a part of the block of a finer level of the same
  // picture (the levels a draw reads through are reserved together), which that level frees.
  struct BlockDelete {
    bool owns;  // false: a part of a block, or none
    void operator()(uint32_t* p) const {
      if (owns) delete[] p;
    }
  };
  using Pixels = std::unique_ptr<uint32_t[], BlockDelete>;
  struct Level {
    int width = 0, height = 0;
    Pixels pixels;                  // premultiplied ARGB, rows top-down; filled tiles only
    uint8_t* filled = nullptr;      // by tile, rows of tilesX: in the same block, after the pixels
    int tilesX = 0;
    size_t words = 0;  // of the block this level owns (none: 0)
    int chain = 0;     // levels laid out in that block, this one and the coarser ones after it
  };
  // Texels of a level, inclusive bounds.
  struct Area {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  // The picture premultiplied and halved `level` times (0..kMaxLevel), filled at least over
  // `area` (and what it is made from), kept while the picture is unchanged. Only what draws
  // read is ever made, so a sprite on a large sheet costs its own rectangle.
  const Level& SourceLevel(const Texture& t, int level, const Area& area);

  // Starts loading what a lookup with `hint` reads (a few draws ahead of it).
  void Prefetch(const BlitHint& hint) const {
    if (!Kept(hint) && hint.slot >= 0 && hint.slot < static_cast<int>(slots_.size())) {
      const auto* e = reinterpret_cast<const char*>(&slots_[hint.slot]);
      __builtin_prefetch(e);
      __builtin_prefetch(e + 64);
    }
  }
  // Keeps the copy a site got last (see BlitHint) for this frame; false when it is gone. A site's
  // own hint marks itself checked: no copy dropped since a check in the last kKeepFrames / 2
  // frames, the copy is there and used recently enough not to age out, without reading it.
  bool Keep(const BlitHint& hint);
  bool Keep(BlitHint& hint);
  // Drops copies unused for kKeepFrames frames, and the least recently used ones over the byte budget.
  void EndFrame();
  size_t size() const { return slots_.size() - freeSlots_.size(); }
  size_t bytes() const { return bytes_; }
  size_t spareBytes() const { return spareBytes_; }
  // Level storage kept for new pictures.
  size_t pooledBytes() const { return pooledBytes_; }
  // Pictures whose levels are held (alive, or gone since the last sweep).
  size_t sources() const { return sources_.size(); }
  // Copies asked for (Get), copies made (those that missed), pictures painted, and SDL textures
  // made and freed, so far.
  uint64_t lookups() const { return lookups_; }
  uint64_t copiesMade() const { return copies_; }
  uint64_t paintsMade() const { return paints_; }
  uint64_t texturesMade() const { return made_; }
  uint64_t texturesFreed() const { return freed_; }
  // Copies evicted, and pixels of copies made, so far.
  uint64_t drops() const { return drops_; }
  uint64_t pixelsCopied() const { return pixelsCopied_; }

 private:
  struct Key {
    uint64_t texture;
    uint32_t version;
    int32_t sx, sy, sw, sh;
    int32_t width, height, angle;
    uint32_t tint;
    uint8_t flips;
    bool operator==(const Key&) const = default;
    // The same picture in a pose within the slack.
    bool Near(const Key& o) const;
    // The same picture, rotated or not as `o` is, in any size and angle.
    bool SamePicture(const Key& o) const;
  };
  static uint64_t Hash(const Key& k);
  // Two whole cache lines: the hint check reads both (serial and key, texture and use).
  struct alignas(64) Entry {
    Key key;
    Variant variant;
    int capacityW = 0, capacityH = 0;  // the texture's own size
    uint64_t lastUsed = 0, serial = 0;
    uint64_t linkedAt = 0;  // the frame it last went to the newest end of the list
    uint32_t hash = 0;  // the key's (the bits index_ keeps), in index_ unless `own`
    bool own = false;  // one site's (painted, or a copy made over the budget): no lookup finds it
    int prev = -1, next = -1;  // toward the most / the least recently used
    int chainPrev = -1, chainNext = -1;  // the other copies of the same picture
  };
  static_assert(sizeof(Entry) == 128);

  struct Source {
    bool ready = false;  // levels sized for `version`
    uint32_t version = 0;
    uint32_t copiesVersion = 0;  // the pixels the copies in the chain were made from
    int copies = -1;             // the chain's first entry
    std::weak_ptr<const int> life;
    std::vector<Level> levels;  // the picture, then each half the size of the one before (all sized)
  };

  // The picture's source, a recycled one for a picture not seen before.
  Source& SourceOf(const Texture& t);
  // Drops the sources of pictures gone, with their copies; their storage goes to the pool.
  void SweepSources();
  // The block of `level` into the pool (freed past its bounds), with every level laid out in it.
  void Recycle(Source& src, int level);
  // A block for `level` and the finer levels without storage that filling it reads, from the pool.
  void Reserve(Source& src, int level);
  // The `count` levels from `first` laid out in its block, their tiles unfilled.
  static void Lay(Source& src, int first, int count);
  static size_t Tiles(const Level& lv) { return static_cast<size_t>(lv.tilesX) * ((lv.height + kTile - 1) / kTile); }
  // Of a block: the level's pixels and its tiles' flags.
  static size_t Words(const Level& lv) { return static_cast<size_t>(lv.width) * lv.height + (Tiles(lv) + 3) / 4; }
  void Fill(const Texture& t, Source& src, int level, Area area);
  void FillTile(const Texture& t, Source& src, int level, int tx, int ty);
  bool Make(const Texture& t, Entry& e);
  // Draws the copy of `k` (bw x bh) into `out`, rows `pitch` pixels apart.
  void Render(const Texture& t, const Key& k, int bw, int bh, uint32_t* out, int pitch);
  uint32_t* BeginPaint(BlitHint& hint, int width, int height, int& pitch);
  Variant EndPaint(const BlitHint& hint);
  SDL_Texture* Acquire(int width, int height);
  void Release(SDL_Texture* texture, int width, int height);
  int NewSlot();
  void Link(int slot);
  void Unlink(int slot);
  void Evict(int slot);
  void Count(const Entry& e, int sign);  // into bytes_ (and ownBytes_)
  void Drop(Entry& e);  // its texture: spare or freed
  // Copies of a picture are chained, so that those of pixels gone are dropped when it changes.
  void Chain(const Texture& t, int slot);
  void Unchain(int slot);
  // `k` moved on by the slack in the direction the pose moved from (angle, width, height).
  static Key Lead(Key k, int angle, int width, int height);
  void Touch(int slot);
  // The pixels of a copy.
  static uint64_t AreaOf(const Entry& e) { return static_cast<uint64_t>(e.variant.width) * e.variant.height; }
  // The site's copy in `slot` once more for the pose `asked`; `deferred`: instead of a new copy.
  Variant Serve(BlitHint& hint, int slot, const Key& asked, bool deferred);
  bool Kept(const BlitHint& hint) const {
    return hint.keptAt != 0 && hint.keptDrops == drops_ && frame_ + 1 < hint.keptAt + kKeepFrames / 2;
  }
  Key MakeKey(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX, bool flipY,
              Color32 tint) const;

  SDL_Renderer* renderer_;
  SlotIndex index_;  // key hash -> slot
  std::vector<Entry> slots_;
  std::vector<int> freeSlots_;
  int newest_ = -1, oldest_ = -1;
  struct Spare {
    uint64_t sizeClass;
    SDL_Texture* texture;
  };
  std::vector<Spare> spare_;  // oldest first; a few hundred at most, searched from the newest
  size_t spareBytes_ = 0;
  std::unordered_map<uint64_t, Source> sources_;  // by texture id
  std::vector<decltype(sources_)::node_type> spareSources_;  // nodes of sources gone, for new ones
  struct Storage {
    Pixels pixels;  // levels, each its pixels then its tiles' flags
    size_t words = 0;
  };
  static Storage NewStorage(size_t words);
  std::vector<Storage> pool_;
  size_t pooledBytes_ = 0;
  uint64_t frame_ = 1;
  size_t bytes_ = 0, ownBytes_ = 0;
  uint64_t lookups_ = 0, copies_ = 0, paints_ = 0, made_ = 0, freed_ = 0, serials_ = 0;
  uint64_t drops_ = 0;  // copies evicted so far
  uint64_t pixelsCopied_ = 0;
  uint64_t framePixels_ = 0;  // copied and painted in this frame
  // Of the frame's share, what the copies of sites deferred for the last time are expected to take
  // (by their last copies' sizes): in this frame, and in the next one.
  uint64_t due_ = 0, dueNext_ = 0;
};

}  // namespace platform::render
