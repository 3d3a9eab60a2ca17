#pragma once
// JPEG to 8-bit RGBA (libjpeg), grey and CMYK pictures too.

#include <cstdint>
#include <optional>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/image/ImageSize.h"

namespace platform::image {

class JpegFile {
 public:
  // Walks the markers to the first start-of-frame.
  static std::optional<ImageSize> SizeOf(data::ByteSpan encoded);
  // `rgba` holds size.pixels() * 4 bytes.
  static data::Status DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba);
};

}  // namespace platform::image
