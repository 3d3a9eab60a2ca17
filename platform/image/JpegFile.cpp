#include "platform/image/JpegFile.h"

#include <cstdio>
// clang-format off: jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <string>
#include <vector>

namespace platform::image {

namespace {

uint32_t BigEndian16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }

// libjpeg reports an error by jumping back here with its message kept.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};

  static void Exit(j_common_ptr info) {
    auto* self = reinterpret_cast<ErrorJump*>(info->err);
    info->err->format_message(info, self->message);
    std::longjmp(self->jump, 1);
  }
  static void Quiet(j_common_ptr, int) {}
};

// One row of samples into RGBA: libjpeg-turbo writes RGBA itself; CMYK (stored inverted, as
// Adobe writes it) is multiplied out here.
void CmykToRgba(const uint8_t* cmyk, size_t width, uint8_t* rgba) {
  for (size_t x = 0; x < width; ++x) {
    const unsigned k = cmyk[x * 4 + 3];
    for (int c = 0; c < 3; ++c) rgba[x * 4 + c] = static_cast<uint8_t>(cmyk[x * 4 + c] * k / 255);
    rgba[x * 4 + 3] = 255;
  }
}

}  // namespace

std::optional<ImageSize> JpegFile::SizeOf(data::ByteSpan b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const size_t length = BigEndian16(b.data() + i + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return ImageSize{BigEndian16(b.data() + i + 7), BigEndian16(b.data() + i + 5)};
    if (length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

data::Status JpegFile::DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba) {
  jpeg_decompress_struct info{};
  ErrorJump errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = ErrorJump::Exit;
  errors.manager.emit_message = ErrorJump::Quiet;
  std::vector<JSAMPLE> cmykRow;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return data::Status::Fail(std::string("JPEG does not decode: ") + errors.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, encoded.data(), static_cast<unsigned long>(encoded.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width != size.width || info.image_height != size.height) {
    jpeg_destroy_decompress(&info);
    return data::Status::Fail("JPEG does not decode: size differs from the header's");
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const size_t row = static_cast<size_t>(size.width) * 4;
  if (cmyk) cmykRow.resize(row);
  while (info.output_scanline < info.output_height) {
    uint8_t* out = rgba + static_cast<size_t>(info.output_scanline) * row;
    JSAMPROW target = cmyk ? cmykRow.data() : out;
    jpeg_read_scanlines(&info, &target, 1);
    if (cmyk) CmykToRgba(cmykRow.data(), static_cast<size_t>(size.width), out);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return data::Status::Ok();
}

}  // namespace platform::image
