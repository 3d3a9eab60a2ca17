/*
 * Gives a renderer its SDL copy of a CPU texture on demand. Get finds or makes the entry for the
 * texture's id, uploads when the version differs, and applies the filter last. The cache must go
 * before its renderer, because SDL_DestroyRenderer frees that renderer's textures itself.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include "platform/render/Texture.h"

namespace platform::render {

TextureCache::~TextureCache() {
  for (auto& [id, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

bool TextureCache::Upload(Entry& e, const Texture& t) {
  if (t.width() <= 0 || t.height() <= 0) return false;
  if (!e.texture || e.width != t.width() || e.height != t.height()) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    // On failure the null texture makes the next Get try again, whatever size the entry still
    // records.
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!e.texture) return false;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.width = t.width();
    e.height = t.height();
    // Makes Get set the scale mode again, which the new SDL texture has not been given yet.
    e.filter = -1;
  }
  // The screen's own format: copies between equal formats take SDL's fast paths.
  const size_t n = static_cast<size_t>(t.width()) * t.height();
  staging_.resize(n);
  const Color32* px = t.topDownData();
  // Packs a=255, r=16, g=32, b=48 into 0xFF102030.
  for (size_t i = 0; i < n; ++i)
    staging_[i] = static_cast<uint32_t>(px[i].a) << 24 | static_cast<uint32_t>(px[i].r) << 16 |
                  static_cast<uint32_t>(px[i].g) << 8 | px[i].b;
  SDL_UpdateTexture(e.texture, nullptr, staging_.data(), t.width() * 4);
  e.version = t.version();
  return true;
}

SDL_Texture* TextureCache::Get(const Texture& t) {
  Entry& e = entries_[t.id()];
  // Taken before the upload, so an entry whose upload fails still expires with its texture and
  // Sweep can erase it.
  if (!e.texture) e.life = t.lifeToken();
  if ((!e.texture || e.version != t.version()) && !Upload(e, t)) return nullptr;
  const int filter = static_cast<int>(t.filterMode());
  if (filter != e.filter) {
    SDL_SetTextureScaleMode(e.texture, t.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    e.filter = filter;
  }
  return e.texture;
}

void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.life.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::render
