#pragma once
// Reads PNG and JPEG pictures as 8-bit RGBA, rows top to bottom, 4 bytes a pixel (a palette,
// grey levels, 16-bit samples and a transparent colour are expanded to that), and writes PNG.
// Thread-safe.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/image/ImageSize.h"

namespace platform::image {

class ImageFile {
 public:
  // Either side past this is refused before anything is decoded.
  static constexpr int64_t kMaxSide = 16384;

  // Why a picture of `size` is refused (a side not above 0 or past kMaxSide), or nothing.
  static std::optional<std::string> Refusal(ImageSize size);
  // The size in a PNG or JPEG header; nothing for other bytes.
  static std::optional<ImageSize> SizeOf(data::ByteSpan encoded);
  // Decodes into `rgba`, size.pixels() * 4 bytes, where `size` is SizeOf(encoded).
  static data::Status DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba);
  // An empty result when it cannot encode (no pixels).
  static data::Bytes EncodePng(const uint8_t* rgba, int width, int height);
};

}  // namespace platform::image
