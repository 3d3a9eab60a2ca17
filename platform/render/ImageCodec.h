#pragma once
// PNG encoding and PNG/JPEG decoding of RGBA pixels (platform/image).

#include <filesystem>
#include <span>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/render/Color32.h"

namespace platform::render {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<Color32> pixels;  // rows top to bottom
};

class ImageCodec {
 public:
  static data::Result<DecodedImage> Decode(data::ByteSpan encoded);
  // `pixels` rows top to bottom.
  static data::Bytes EncodePNG(const Color32* pixels, int width, int height);
  static data::Status WritePNG(const std::filesystem::path& file, const Color32* pixels, int width, int height);
};

}  // namespace platform::render
