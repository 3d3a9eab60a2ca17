/*
 * Converts between encoded pictures and Color32 pixels by checking input and sizes here and
 * leaving the codec work to ImageFile. Decode reads the size first, then allocates, then decodes;
 * WritePNG encodes through EncodePNG before it touches the disk.
 */
#include "platform/render/ImageCodec.h"

#include <string>

#include "platform/data/AtomicFile.h"
#include "platform/image/ImageFile.h"

namespace platform::render {

// Decode and EncodePNG view Color32 arrays as plain bytes, which holds only at four bytes a pixel.
static_assert(sizeof(Color32) == 4, "a Color32 is one RGBA pixel of a decoded picture");

data::Result<DecodedImage> ImageCodec::Decode(data::ByteSpan encoded) {
  if (encoded.empty()) return data::Error{"no image bytes"};
  const auto size = image::ImageFile::SizeOf(encoded);
  if (!size) return data::Error{"image does not decode: not a PNG or JPEG picture"};
  // The size is judged before the buffer is allocated, so a refused picture costs no pixel memory.
  if (auto refused = image::ImageFile::Refusal(*size)) return data::Error{"image does not decode: " + *refused};
  DecodedImage out;
  out.pixels.resize(static_cast<size_t>(size->pixels()));
  auto s = image::ImageFile::DecodeInto(encoded, *size, reinterpret_cast<uint8_t*>(out.pixels.data()));
  if (!s.ok()) return data::Error{"image does not decode: " + s.error()};
  out.width = static_cast<int>(size->width);
  out.height = static_cast<int>(size->height);
  return out;
}

data::Bytes ImageCodec::EncodePNG(const Color32* pixels, int width, int height) {
  return image::ImageFile::EncodePng(reinterpret_cast<const uint8_t*>(pixels), width, height);
}

data::Status ImageCodec::WritePNG(const std::filesystem::path& file, const Color32* pixels, int width, int height) {
  data::Bytes png = EncodePNG(pixels, width, height);
  // Empty output means the encoding failed; stopping here leaves an existing file as it was.
  if (png.empty()) return data::Status::Fail("PNG encoding failed for " + file.string());
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return data::AtomicFile::Write(file, png);
}

}  // namespace platform::render
