#pragma once
// Software rendering is fast only for unscaled, untinted copies between textures of the
// screen's pixel format. For the software renderer, sprites are therefore drawn from copies
// already scaled, flipped, rotated (to whole degrees) and tinted as they appear on screen, made
// on the CPU once and kept while they are used. A still scene costs plain copies each frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

class Texture;

class BlitCache {
 public:
  struct Variant {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the rotated bounding box for rotated copies
  };
  static constexpr uint64_t kKeepFrames = 60;
  static constexpr size_t kMaxBytes = 128u << 20;

  explicit BlitCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  BlitCache(const BlitCache&) = delete;
  BlitCache& operator=(const BlitCache&) = delete;
  ~BlitCache();

  // `src` in the texture's storage pixels (top-left origin); `angle` clockwise degrees.
  Variant Get(const Texture& t, const Rect& src, int width, int height, int angle, bool flipX, bool flipY, Color32 tint);
  // Drops copies unused for kKeepFrames frames (or the oldest, over the byte budget).
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    uint64_t texture;
    uint32_t version;
    int32_t sx, sy, sw, sh;
    int32_t width, height, angle;
    uint32_t tint;
    uint8_t flips;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Variant variant;
    uint64_t lastUsed = 0;
    size_t bytes = 0;
  };
  void Make(const Texture& t, const Key& k, Entry& e);
  void Evict(bool overBudgetOnly);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<uint32_t> pixels_;
  uint64_t frame_ = 1;
  size_t bytes_ = 0;
};

}  // namespace platform::render
