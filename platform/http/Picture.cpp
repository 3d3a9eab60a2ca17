#include "platform/http/Picture.h"

#include <string>

#include "platform/image/ImageFile.h"

namespace platform::http {

data::Result<Picture> Picture::Decode(data::ByteSpan bytes, int64_t maxPixels) {
  const auto size = image::ImageFile::SizeOf(bytes);
  if (!size) return data::Error{"not a PNG or JPEG picture"};
  if (size->width <= 0 || size->height <= 0 || size->pixels() > maxPixels || image::ImageFile::Refusal(*size))
    return data::Error{"picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                       " pixels refused"};
  Picture picture;
  picture.width = static_cast<int>(size->width);
  picture.height = static_cast<int>(size->height);
  picture.rgba.resize(static_cast<size_t>(size->pixels()) * 4);
  if (auto s = image::ImageFile::DecodeInto(bytes, *size, picture.rgba.data()); !s.ok())
    return data::Error{"picture not decoded: " + s.error()};
  return picture;
}

}  // namespace platform::http
