#pragma once
// PNG to and from 8-bit RGBA. Pictures of 8-bit RGB or RGBA samples, not interlaced and without a
// transparent colour (what the game's sheets are) are inflated whole and unfiltered here; every
// other kind, and any file this path does not take, goes through libpng's reader, which also
// words the errors.

#include <cstdint>
#include <optional>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/image/ImageSize.h"

namespace platform::image {

class PngFile {
 public:
  static std::optional<ImageSize> SizeOf(data::ByteSpan encoded);
  // `rgba` holds size.pixels() * 4 bytes.
  static data::Status DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba);
  static data::Bytes Encode(const uint8_t* rgba, int width, int height);

 private:
  static bool DecodeDirect(data::ByteSpan encoded, ImageSize size, uint8_t* rgba);
  static data::Status DecodeWithLibpng(data::ByteSpan encoded, ImageSize size, uint8_t* rgba);
};

}  // namespace platform::image
