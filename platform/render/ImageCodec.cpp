#include "platform/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/data/AtomicFile.h"
#include "platform/render/SdlContext.h"

namespace platform::render {

namespace {

// An SDL_RWops that appends everything written to a byte vector.
struct VectorWriter {
  static SDL_RWops* Open(data::Bytes& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;  // write position
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Bytes(c).size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
      Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Pos(c) : static_cast<Sint64>(Bytes(c).size());
      const Sint64 p = base + offset;
      if (p < 0) return -1;
      c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p));
      return p;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* ptr, size_t size, size_t num) -> size_t {
      auto& b = Bytes(c);
      const size_t n = size * num, p = static_cast<size_t>(Pos(c));
      if (b.size() < p + n) b.resize(p + n);
      std::memcpy(b.data() + p, ptr, n);
      c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p + n));
      return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
      SDL_FreeRW(c);
      return 0;
    };
    return rw;
  }
  static data::Bytes& Bytes(SDL_RWops* c) { return *static_cast<data::Bytes*>(c->hidden.unknown.data1); }
  static Sint64 Pos(SDL_RWops* c) { return static_cast<Sint64>(reinterpret_cast<intptr_t>(c->hidden.unknown.data2)); }
};

SDL_Surface* WrapPixels(const Color32* pixels, int width, int height) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels), width, height, 32, width * 4,
                                            SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

data::Result<DecodedImage> ImageCodec::Decode(data::ByteSpan encoded) {
  if (auto s = SdlContext::EnsureImage(); !s.ok()) return data::Error{s.error()};
  if (encoded.empty()) return data::Error{"no image bytes"};
  SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return data::Error{std::string("image does not decode: ") + IMG_GetError()};
  // Most pictures decode as RGBA already: their rows are copied as they are.
  const bool asIs = loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded) && !SDL_MUSTLOCK(loaded);
  SDL_Surface* rgba = asIs ? loaded : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (!asIs) SDL_FreeSurface(loaded);
  if (!rgba) return data::Error{std::string("image conversion failed: ") + SDL_GetError()};
  DecodedImage out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

data::Bytes ImageCodec::EncodePNG(const Color32* pixels, int width, int height) {
  data::Bytes out;
  if (!SdlContext::EnsureImage().ok() || width <= 0 || height <= 0) return out;
  SDL_Surface* surface = WrapPixels(pixels, width, height);
  if (!surface) return out;
  if (SDL_RWops* rw = VectorWriter::Open(out)) {
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

data::Status ImageCodec::WritePNG(const std::filesystem::path& file, const Color32* pixels, int width, int height) {
  data::Bytes png = EncodePNG(pixels, width, height);
  if (png.empty()) return data::Status::Fail("PNG encoding failed for " + file.string());
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return data::AtomicFile::Write(file, png);
}

}  // namespace platform::render
