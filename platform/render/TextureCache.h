#pragma once
// One renderer's uploaded copies of CPU textures, refreshed when a texture's pixels change and
// dropped when the texture is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

class Texture;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  SDL_Texture* Get(const Texture& texture);
  // Frees the copies of textures that no longer exist.
  void Sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    int width = 0, height = 0;
    int filter = -1;
    std::weak_ptr<const int> life;
  };
  bool Upload(Entry& e, const Texture& t);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<uint32_t> staging_;
};

}  // namespace platform::render
