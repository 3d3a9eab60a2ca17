#include "platform/image/PngFile.h"

#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform::image {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The image data of a file the direct path takes: 8-bit RGB or RGBA, not interlaced, no
// transparent colour, every chunk whole and the critical ones with a sound CRC.
struct DirectImage {
  int channels = 0;
  std::vector<uint8_t> joined;  // the IDAT chunks' data when there is more than one
  data::ByteSpan zlib;
};

bool ReadChunks(data::ByteSpan b, DirectImage& out) {
  if (b.size() < 33 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
  const uint8_t* ihdr = b.data() + 16;
  if (ihdr[8] != 8 || (ihdr[9] != 2 && ihdr[9] != 6) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0)
    return false;
  out.channels = ihdr[9] == 6 ? 4 : 3;
  size_t at = 8, idats = 0;
  data::ByteSpan first;
  while (at + 12 <= b.size()) {
    const size_t length = BigEndian32(b.data() + at);
    if (length > b.size() - at - 12) return false;
    const uint8_t* type = b.data() + at + 4;
    const data::ByteSpan body(type + 4, length);
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && libdeflate_crc32(0, type, length + 4) != BigEndian32(type + 4 + length)) return false;
    if (std::memcmp(type, "tRNS", 4) == 0) return false;
    if (std::memcmp(type, "IDAT", 4) == 0) {
      if (idats++ == 0) first = body;
      else {
        if (out.joined.empty()) out.joined.assign(first.begin(), first.end());
        out.joined.insert(out.joined.end(), body.begin(), body.end());
      }
    }
    if (std::memcmp(type, "IEND", 4) == 0) break;
    at += 12 + length;
  }
  if (idats == 0) return false;
  out.zlib = idats == 1 ? first : data::ByteSpan(out.joined);
  return true;
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes one row's filter: `in` the filtered bytes, `prior` the row above (unfiltered, zeros for
// the first), `out` the result; `n` bytes, `Bpp` bytes a pixel.
template <int Bpp>
bool Unfilter(uint8_t filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t n) {
  switch (filter) {
    case 0: std::memcpy(out, in, n); return true;
    case 1:
      for (size_t i = 0; i < Bpp; ++i) out[i] = in[i];
      for (size_t i = Bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - Bpp]);
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < Bpp; ++i) out[i] = static_cast<uint8_t>(in[i] + (prior[i] >> 1));
      for (size_t i = Bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - Bpp] + prior[i]) >> 1));
      return true;
    case 4:
      for (size_t i = 0; i < Bpp; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      for (size_t i = Bpp; i < n; ++i)
        out[i] = static_cast<uint8_t>(in[i] + Paeth(out[i - Bpp], prior[i], prior[i - Bpp]));
      return true;
    default: return false;
  }
}

// Unfilters every row of `raw` (a filter byte, then the row) into RGBA rows of `rgba`.
template <int Bpp>
bool UnfilterRows(uint8_t* raw, size_t width, size_t height, uint8_t* rgba) {
  const size_t n = width * Bpp;
  std::vector<uint8_t> zeros(n, 0);
  const uint8_t* prior = zeros.data();
  for (size_t y = 0; y < height; ++y) {
    uint8_t* row = raw + y * (n + 1);
    uint8_t* rgbaRow = rgba + y * width * 4;
    // RGBA rows are unfiltered straight into the picture; RGB rows in place, then spread out.
    uint8_t* out = Bpp == 4 ? rgbaRow : row + 1;
    if (!Unfilter<Bpp>(row[0], row + 1, prior, out, n)) return false;
    if constexpr (Bpp == 3) {
      for (size_t x = 0; x < width; ++x) {
        rgbaRow[x * 4] = out[x * 3];
        rgbaRow[x * 4 + 1] = out[x * 3 + 1];
        rgbaRow[x * 4 + 2] = out[x * 3 + 2];
        rgbaRow[x * 4 + 3] = 255;
      }
    }
    prior = out;
  }
  return true;
}

struct Decompressor {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Decompressor() { libdeflate_free_decompressor(d); }
};

// libpng reads from and writes to memory through these.
struct MemoryReader {
  data::ByteSpan bytes;
  size_t at = 0;
  static void Read(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (n > r->bytes.size() - r->at) png_error(png, "file ends early");
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
  }
};

void AppendTo(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<data::Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

void Flushed(png_structp) {}

// libpng reports an error by jumping back with its message kept here.
struct LibpngErrors {
  std::string message;
  static void Error(png_structp png, png_const_charp text) {
    static_cast<LibpngErrors*>(png_get_error_ptr(png))->message = text ? text : "unknown error";
    png_longjmp(png, 1);
  }
  static void Warning(png_structp, png_const_charp) {}
};

}  // namespace

std::optional<ImageSize> PngFile::SizeOf(data::ByteSpan b) {
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  return ImageSize{BigEndian32(b.data() + 16), BigEndian32(b.data() + 20)};
}

data::Status PngFile::DecodeInto(data::ByteSpan encoded, ImageSize size, uint8_t* rgba) {
  if (DecodeDirect(encoded, size, rgba)) return data::Status::Ok();
  return DecodeWithLibpng(encoded, size, rgba);
}

bool PngFile::DecodeDirect(data::ByteSpan encoded, ImageSize size, uint8_t* rgba) {
  DirectImage image;
  if (!ReadChunks(encoded, image)) return false;
  const size_t width = static_cast<size_t>(size.width), height = static_cast<size_t>(size.height);
  std::vector<uint8_t> raw(height * (1 + width * image.channels));
  static thread_local Decompressor inflater;
  if (!inflater.d) return false;
  if (libdeflate_zlib_decompress(inflater.d, image.zlib.data(), image.zlib.size(), raw.data(), raw.size(), nullptr) !=
      LIBDEFLATE_SUCCESS)
    return false;
  return image.channels == 4 ? UnfilterRows<4>(raw.data(), width, height, rgba)
                             : UnfilterRows<3>(raw.data(), width, height, rgba);
}

data::Status PngFile::DecodeWithLibpng(data::ByteSpan encoded, ImageSize size, uint8_t* rgba) {
  LibpngErrors errors;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, LibpngErrors::Error, LibpngErrors::Warning);
  if (!png) return data::Status::Fail("PNG reader could not start");
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{encoded};
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return data::Status::Fail("PNG does not decode: " + errors.message);
  }
  if (!info) png_error(png, "no memory");
  png_set_read_fn(png, &reader, MemoryReader::Read);
  png_read_info(png, info);
  if (png_get_image_width(png, info) != size.width || png_get_image_height(png, info) != size.height)
    png_error(png, "size differs from the header's");
  png_set_expand(png);  // palette, low bit depths and a transparent colour
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(size.width) * 4) png_error(png, "unexpected row layout");
  rows.resize(static_cast<size_t>(size.height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = rgba + y * static_cast<size_t>(size.width) * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return data::Status::Ok();
}

data::Bytes PngFile::Encode(const uint8_t* rgba, int width, int height) {
  data::Bytes out;
  if (!rgba || width <= 0 || height <= 0) return out;
  LibpngErrors errors;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, LibpngErrors::Error, LibpngErrors::Warning);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  if (!info) png_error(png, "no memory");
  png_set_write_fn(png, &out, AppendTo, Flushed);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  rows.resize(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(rgba + y * static_cast<size_t>(width) * 4);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace platform::image
