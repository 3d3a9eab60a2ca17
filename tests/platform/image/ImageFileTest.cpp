/*
 * Checks ImageFile mostly on files made here with libpng and libjpeg, so the decoder is not judged
 * by its own encoder alone. Pattern makes the pixels, WritePng stores them in a chosen layout, and
 * Decode asks SizeOf for the dimensions, allocates four bytes a pixel and lets DecodeInto fill
 * them. The error cases start from valid files and change or cut their bytes.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
// clang-format off: jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <vector>

#include "platform/image/ImageFile.h"

namespace platform::image {
namespace {

using data::Bytes;

// RGBA pixels whose neighbours differ, so that every filter has something to undo.
Bytes Pattern(int width, int height, bool opaque) {
  Bytes px(static_cast<size_t>(width) * height * 4);
  // The sum wraps to a byte. The first pixel is 5, 42, 79, 116 and the second starts at 4 * 37 +
  // 11 + 5 = 164; the squared term keeps the step between pixels from being constant.
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37 + (i / 4) * (i / 4) * 11 + 5);
  // RGB files store no alpha and decode to 255, so the expected pixels need 255 there too.
  if (opaque)
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

// Tests fill this by position, as in {type, depth, filter}, so the order of the fields matters.
struct Written {
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  int filter = PNG_ALL_FILTERS;
  bool interlaced = false;
};

// libpng hands over a file in many pieces; each is added to the Bytes given to png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// A PNG as another writer makes it: `rows` holds the samples in `how`'s layout.
Bytes WritePng(int width, int height, const Written& how, const Bytes& rows, const png_color* palette = nullptr,
               int paletteSize = 0, const Bytes& alphas = {}, const png_color_16* transparent = nullptr) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, width, height, how.bitDepth, how.colorType,
               how.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, how.filter);
  // Palette and transparency must be set before png_write_info, which writes the chunks that
  // precede the image data.
  if (palette) png_set_PLTE(png, info, palette, paletteSize);
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  if (transparent) png_set_tRNS(png, info, nullptr, 0, transparent);
  png_write_info(png, info);
  // PNG stores the high byte first, so the pair 0x34, 0x12 is written as 0x12, 0x34.
  if (how.bitDepth == 16) png_set_swap(png);  // rows below are little-endian 16-bit samples
  // Taken from the data, so it suits any sample layout; `rows` must hold exactly `height` equal
  // rows.
  const size_t stride = rows.size() / height;
  std::vector<png_bytep> pointers;
  for (int y = 0; y < height; ++y) pointers.push_back(const_cast<png_bytep>(rows.data() + y * stride));
  // Makes the Adam7 passes itself, so interlaced files take the same full rows.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Gives empty bytes both when the size cannot be read and when decoding fails. `status` is written
// only in the second case.
Bytes Decode(const Bytes& file, data::Status* status = nullptr) {
  auto size = ImageFile::SizeOf(file);
  if (!size) return {};
  Bytes rgba(static_cast<size_t>(size->pixels()) * 4);
  auto s = ImageFile::DecodeInto(file, *size, rgba.data());
  if (status) *status = s;
  return s.ok() ? rgba : Bytes{};
}

TEST(ImageFileTest, EveryRowFilterOfRgbAndRgbaUndoesToThePixelsWritten) {
  const int w = 13, h = 7;
  for (bool alpha : {true, false})
    for (int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
      SCOPED_TRACE(testing::Message() << (alpha ? "RGBA" : "RGB") << " filter " << filter);
      const Bytes px = Pattern(w, h, !alpha);
      Bytes rows = px;
      if (!alpha) {
        rows.clear();
        // Drops every fourth byte: 13 x 7 pixels shrink from 364 bytes to 273.
        for (size_t i = 0; i < px.size(); i += 4) rows.insert(rows.end(), px.begin() + i, px.begin() + i + 3);
      }
      const Bytes file = WritePng(w, h, {alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, 8, filter}, rows);
      EXPECT_EQ(Decode(file), px);
    }
}

TEST(ImageFileTest, OurOwnPngsReadBackAndSplitImageDataJoins) {
  const Bytes px = Pattern(300, 200, false);
  const Bytes file = ImageFile::EncodePng(px.data(), 300, 200);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(Decode(file), px);
  EXPECT_TRUE(ImageFile::EncodePng(px.data(), 0, 5).empty());
}

TEST(ImageFileTest, OtherKindsOfPngExpandToRgba) {
  // Palette with a transparent entry, grey with alpha, 16-bit RGB, interlaced RGBA, grey with a
  // transparent level: each as RGBA.
  const png_color palette[] = {{10, 20, 30}, {200, 100, 50}};
  // One alpha for two colours: entry 0 becomes transparent, and entry 1, which has none, reads as
  // 255.
  const Bytes paletted = WritePng(2, 1, {PNG_COLOR_TYPE_PALETTE, 8}, {0, 1}, palette, 2, Bytes{0});
  EXPECT_EQ(Decode(paletted), (Bytes{10, 20, 30, 0, 200, 100, 50, 255}));

  EXPECT_EQ(Decode(WritePng(2, 1, {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {7, 200, 90, 10})),
            (Bytes{7, 7, 7, 200, 90, 90, 90, 10}));

  // 16-bit samples keep their high byte.
  EXPECT_EQ(Decode(WritePng(1, 1, {PNG_COLOR_TYPE_RGB, 16}, {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A})),
            (Bytes{0x12, 0x56, 0x9A, 255}));

  const Bytes px = Pattern(9, 9, false);
  EXPECT_EQ(Decode(WritePng(9, 9, {PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, true}, px)), px);

  png_color_16 key{};
  // The level equal to the key gets alpha 0, and its neighbour 6 stays opaque.
  key.gray = 5;
  EXPECT_EQ(Decode(WritePng(2, 1, {PNG_COLOR_TYPE_GRAY, 8}, {5, 6}, nullptr, 0, {}, &key)),
            (Bytes{5, 5, 5, 0, 6, 6, 6, 255}));
}

TEST(ImageFileTest, DamagedAndOversizedFilesAreErrors) {
  const Bytes px = Pattern(40, 30, false);
  const Bytes good = ImageFile::EncodePng(px.data(), 40, 30);

  Bytes flipped = good;
  // The file ends with the 12-byte IEND chunk, and the 4 bytes before that are the previous
  // chunk's checksum, so 20 from the end falls in that chunk's data.
  flipped[flipped.size() - 20] ^= 0x5A;  // inside the image data
  data::Status s;
  EXPECT_TRUE(Decode(flipped, &s).empty());
  EXPECT_FALSE(s.ok());

  const Bytes cut(good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2));
  EXPECT_TRUE(Decode(cut, &s).empty());
  EXPECT_FALSE(s.ok());

  Bytes huge = good;
  // The width is big-endian at bytes 16 to 19, after the signature, chunk length and type, so 40
  // becomes 0x7F000028. SizeOf must still report it, and DecodeInto must refuse before writing, as
  // `none` has no room.
  huge[16] = 0x7F;  // width past two billion: refused from the header
  Bytes none;
  EXPECT_FALSE(ImageFile::DecodeInto(huge, *ImageFile::SizeOf(huge), none.data()).ok());
  EXPECT_FALSE(ImageFile::SizeOf(data::AsBytes("GIF89a not ours")).has_value());
}

// A grey JPEG of one level, as libjpeg writes it.
Bytes GreyJpeg(int width, int height, uint8_t level) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and settles its address and size by jpeg_finish_compress, so the
  // copy comes after that and the caller frees it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 1;
  // Must be set before jpeg_set_defaults, which picks its settings from the input colour space.
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(width, level);
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

TEST(ImageFileTest, GreyJpegReadsAsOpaqueGreyAndACutOneIsAnError) {
  const Bytes jpeg = GreyJpeg(16, 8, 120);
  const auto size = ImageFile::SizeOf(jpeg);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 16);
  EXPECT_EQ(size->height, 8);
  const Bytes rgba = Decode(jpeg);
  ASSERT_EQ(rgba.size(), 16u * 8 * 4);
  // JPEG is lossy, so the level may be off by a little.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgba[c], 120, 2);
  EXPECT_EQ(rgba[3], 255);

  // The tables without the scan that follows them.
  size_t scan = 2;
  while (scan + 1 < jpeg.size() && !(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) ++scan;
  // `scan` stands on 0xFF 0xDA, the start-of-scan marker; the search began at 2, past the
  // start-of-image marker. The size can still be read, but no pixel data follows.
  const Bytes header(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(scan));
  data::Status s;
  Decode(header, &s);
  EXPECT_FALSE(s.ok());
}

}  // namespace
}  // namespace platform::image
