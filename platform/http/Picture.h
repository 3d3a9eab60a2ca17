#pragma once
// A decoded picture: RGBA pixels, 4 bytes a pixel, rows top to bottom, for the render layer to wrap
// into a texture.

#include <cstdint>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::http {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Decodes PNG or JPEG bytes (platform/image). Other formats, damaged data and pictures of more than
  // `maxPixels` pixels (checked from the header, before decoding) are errors. Thread-safe.
  static data::Result<Picture> Decode(data::ByteSpan bytes, int64_t maxPixels);
};

}  // namespace platform::http
