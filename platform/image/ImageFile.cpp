#include "platform/image/ImageFile.h"

#include <string>

#include "platform/image/JpegFile.h"
#include "platform/image/PngFile.h"

namespace platform::image {

std::optional<std::string> ImageFile::Refusal(ImageSize size) {
  if (size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide) return std::nullopt;
  return "picture of " + std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels refused";
}

std::optional<ImageSize> ImageFile::SizeOf(data::ByteSpan encoded) {
  if (auto png = PngFile::SizeOf(encoded)) return png;
  return JpegFile::SizeOf(encoded);
}

data::Status ImageFile::DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba) {
  if (auto refused = Refusal(size)) return data::Status::Fail(*refused);
  if (PngFile::SizeOf(encoded)) return PngFile::DecodeInto(encoded, size, rgba);
  if (JpegFile::SizeOf(encoded)) return JpegFile::DecodeInto(encoded, size, rgba);
  return data::Status::Fail("not a PNG or JPEG picture");
}

data::Bytes ImageFile::EncodePng(const uint8_t* rgba, int width, int height) {
  return PngFile::Encode(rgba, width, height);
}

}  // namespace platform::image
