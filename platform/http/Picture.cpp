#include "platform/http/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <string>

namespace platform::http {

namespace {

struct Size {
  int64_t width, height;
};

uint32_t BigEndian(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

std::optional<Size> PngSize(data::ByteSpan b) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  return Size{BigEndian(b.data() + 16, 4), BigEndian(b.data() + 20, 4)};
}

// Walks the JPEG markers to the first start-of-frame.
std::optional<Size> JpegSize(data::ByteSpan b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const size_t length = BigEndian(b.data() + i + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return Size{BigEndian(b.data() + i + 7, 2), BigEndian(b.data() + i + 5, 2)};
    if (length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

data::Result<Picture> Picture::Decode(data::ByteSpan bytes, int64_t maxPixels) {
  std::optional<Size> size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size) return data::Error{"not a PNG or JPEG picture"};
  if (size->width <= 0 || size->height <= 0 || size->width * size->height > maxPixels)
    return data::Error{"picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                       " pixels refused"};
  InitDecoders();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) return data::Error{std::string("picture not decoded: ") + IMG_GetError()};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return data::Error{std::string("picture not converted: ") + SDL_GetError()};
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.rgba.data() + y * row, src + static_cast<size_t>(y) * rgba->pitch, row);
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace platform::http
