/*
 * Supplies sprites of two kinds: white shapes generated in code and named pictures from an atlas.
 * Get fills the Shapes service on its first call and hands out the same two sprites afterwards,
 * while Picture asks the atlas each time and returns null where callers must draw something else.
 */
#include "world/base/WorldArt.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace brisora {

namespace {

constexpr int kSide = 64;

struct Shapes : platform::Service {
  std::shared_ptr<platform::render::Sprite> square, disc;
};

std::shared_ptr<platform::render::Sprite> Made(std::shared_ptr<platform::render::Texture> texture) {
  // As many pixels per unit as the side has make the sprite one world unit wide.
  return platform::render::Sprite::Create(texture, {0, 0, kSide, kSide}, {0.5f, 0.5f}, kSide);
}

// A white disc with a soft one-pixel edge.
std::shared_ptr<platform::render::Texture> Disc() {
  auto texture = platform::render::Texture::Create(kSide, kSide, {255, 255, 255, 0});
  const float r = kSide / 2.0f;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Measured from pixel centres: opaque up to 31 pixels from the middle, half at 31.5, clear
      // from 32.
      const float a = std::clamp(r - d, 0.0f, 1.0f);
      texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)});
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<platform::render::Sprite> WorldArt::Get(Shape shape) {
  Shapes& s = platform::App::Current().services().GetOrCreate<Shapes>();
  if (!s.square) {
    s.square = Made(platform::render::Texture::Create(kSide, kSide, {255, 255, 255, 255}));
    s.disc = Made(Disc());
  }
  return shape == Shape::Disc ? s.disc : s.square;
}

std::shared_ptr<platform::render::Sprite> WorldArt::Picture(std::string_view name) {
  auto atlas = platform::render::AtlasLibrary::Current().Get("World");
  if (!atlas) return nullptr;
  auto sprite = atlas->GetSprite(name);  // a listed name without a picture traces here
  // A listed name may give a sprite without a picture behind it, so the sheet is asked too.
  const bool drawn = sprite && atlas->sheet() && atlas->sheet()->Has(name);
  return drawn ? sprite : nullptr;
}

}  // namespace brisora
