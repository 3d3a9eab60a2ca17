// Fuzz target: the picture decoder that downloaded pictures go through. Whatever the bytes, it
// returns and writes only the pixels of the size the header gives; a picture it decodes encodes to
// a PNG that decodes back to the same pixels.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/image/ImageFile.h"

namespace {
constexpr int64_t kMaxPixels = int64_t{1} << 22;  // larger ones only cost the run time
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::image::ImageFile;
  const platform::data::ByteSpan bytes(data, size);
  const auto found = ImageFile::SizeOf(bytes);
  if (!found || ImageFile::Refusal(*found)) return 0;
  if (found->pixels() > kMaxPixels) return 0;
  std::vector<uint8_t> rgba(static_cast<size_t>(found->pixels()) * 4);
  if (!ImageFile::DecodeInto(bytes, *found, rgba.data()).ok()) return 0;
  const auto png = ImageFile::EncodePng(rgba.data(), static_cast<int>(found->width), static_cast<int>(found->height));
  std::vector<uint8_t> again(rgba.size());
  if (png.empty() || !ImageFile::DecodeInto(png, *found, again.data()).ok() || again != rgba) std::abort();
  return 0;
}
