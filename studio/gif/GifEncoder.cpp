/*
 * Builds the whole GIF in memory: the constructor writes the header and palette, each AddFrame
 * appends a timed image, and Finish closes the stream. Pixels become palette indices first, and
 * Compress then turns them into LZW codes that BitWriter packs. The dictionary's storage is shared
 * by all frames, but each frame starts with an empty dictionary.
 */
#include "studio/gif/GifEncoder.h"

#include <array>
#include <string_view>

namespace brisora {

namespace {

constexpr int kRed = 6, kGreen = 7, kBlue = 6;
constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize, kEnd = kClear + 1;
constexpr int kMaxCode = 4095;
// Codes 258 to 4095 make at most 3838 entries, so the table stays under half full and probing
// always reaches a free slot.
constexpr size_t kTableSize = 1 << 13;

struct Levels {
  std::array<uint8_t, 256> r, g, b;
  Levels() {
    for (int v = 0; v < 256; ++v) {
      // Rounds to the nearest level: red 128 gives (640 + 127) / 255 = 3, which the palette shows
      // as 153.
      r[v] = static_cast<uint8_t>((v * (kRed - 1) + 127) / 255);
      g[v] = static_cast<uint8_t>((v * (kGreen - 1) + 127) / 255);
      b[v] = static_cast<uint8_t>((v * (kBlue - 1) + 127) / 255);
    }
  }
};
const Levels kLevels;

// Packs variable-width codes into 255-byte sub-blocks.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(int code, int bits) {
    // Low bits go first. Fewer than 8 bits wait between calls, so a 12-bit code fits easily; the
    // 9-bit code 256 writes a 0 byte and leaves a single 1 waiting.
    acc_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      Byte(static_cast<uint8_t>(acc_ & 0xFF));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void Flush() {
    if (count_ > 0) Byte(static_cast<uint8_t>(acc_ & 0xFF));
    acc_ = 0;
    count_ = 0;
    if (n_ > 0) Block();
    // A zero-length block ends the image data.
    out_.push_back(0);
  }

 private:
  void Byte(uint8_t b) {
    block_[n_++] = b;
    if (n_ == 255) Block();
  }
  void Block() {
    out_.push_back(static_cast<uint8_t>(n_));
    out_.insert(out_.end(), block_.begin(), block_.begin() + n_);
    n_ = 0;
  }
  std::vector<uint8_t>& out_;
  std::array<uint8_t, 255> block_{};
  int n_ = 0;
  uint32_t acc_ = 0;
  int count_ = 0;
};

}  // namespace

uint8_t GifEncoder::PaletteIndex(platform::render::Color32 c) {
  // Must match the order in which Header lays out the palette. White gives (5 * 7 + 6) * 6 + 5 =
  // 251, so 252 to 255 are never returned.
  return static_cast<uint8_t>((kLevels.r[c.r] * kGreen + kLevels.g[c.g]) * kBlue + kLevels.b[c.b]);
}

GifEncoder::GifEncoder(int width, int height, int fps)
    : width_(width), height_(height), fps_(fps > 0 ? fps : 15), keys_(kTableSize), stamps_(kTableSize),
      codes_(kTableSize) {
  Header();
}

void GifEncoder::Put16(int v) {
  out_.push_back(static_cast<uint8_t>(v & 0xFF));
  out_.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void GifEncoder::Header() {
  constexpr std::string_view kSignature = "GIF89a";
  out_.insert(out_.end(), kSignature.begin(), kSignature.end());
  Put16(width_);
  Put16(height_);
  out_.insert(out_.end(), {0xF7, 0, 0});  // global table of 256 colours
  for (int i = 0; i < 256; ++i) {
    const int r = i / (kGreen * kBlue), g = (i / kBlue) % kGreen, b = i % kBlue;
    const bool used = r < kRed;
    out_.push_back(used ? static_cast<uint8_t>(r * 255 / (kRed - 1)) : 0);
    out_.push_back(used ? static_cast<uint8_t>(g * 255 / (kGreen - 1)) : 0);
    out_.push_back(used ? static_cast<uint8_t>(b * 255 / (kBlue - 1)) : 0);
  }
  constexpr std::string_view kLoop = "NETSCAPE2.0";
  out_.insert(out_.end(), {0x21, 0xFF, 11});
  out_.insert(out_.end(), kLoop.begin(), kLoop.end());
  out_.insert(out_.end(), {3, 1, 0, 0, 0});  // repeat 0: for ever
}

bool GifEncoder::AddFrame(std::span<const platform::render::Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
  indices_.resize(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) indices_[i] = PaletteIndex(pixels[i]);
  // Delays in hundredths that add up to the frame rate: 15 fps gives 7, 7, 6, ...
  const int delay = (frames_ + 1) * 100 / fps_ - frames_ * 100 / fps_;
  out_.insert(out_.end(), {0x21, 0xF9, 4, 0});
  // At 15 fps the first three frames get 6, 7 and 7, together exactly 20 hundredths.
  Put16(delay);
  out_.insert(out_.end(), {0, 0});
  // The image covers the full canvas from (0, 0); the closing 0 means no local palette and no
  // interlacing.
  out_.push_back(0x2C);
  Put16(0);
  Put16(0);
  Put16(width_);
  Put16(height_);
  out_.push_back(0);
  Compress(indices_);
  ++frames_;
  return true;
}

void GifEncoder::Compress(std::span<const uint8_t> indices) {
  out_.push_back(kMinCodeSize);
  BitWriter bits(out_);
  int width = kMinCodeSize + 1, next = kEnd + 1;
  // A new generation empties the dictionary without touching its slots. Stamps start at 0 and the
  // first generation is 1, so new slots count as free.
  ++generation_;
  bits.Put(kClear, width);
  if (indices.empty()) {
    bits.Put(kEnd, width);
    bits.Flush();
    return;
  }
  int prefix = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint8_t c = indices[i];
    const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | c;
    // The top 13 bits of the product, one for each bit of the table's size.
    size_t slot = (key * 2654435761u) >> 19;
    while (stamps_[slot] == generation_ && keys_[slot] != key) slot = (slot + 1) & (kTableSize - 1);
    if (stamps_[slot] == generation_) {
      prefix = codes_[slot];
      continue;
    }
    bits.Put(prefix, width);
    if (next <= kMaxCode) {
      stamps_[slot] = generation_;
      keys_[slot] = key;
      codes_[slot] = static_cast<uint16_t>(next);
      // The decoder's dictionary is one entry behind, so 9 bits still suffice after 511 is
      // assigned and 10 are needed only after 512.
      if (next == (1 << width) && width < 12) ++width;
      ++next;
    } else {
      // The table is full: the clear code goes out at the old width, before both sides return to 9
      // bits.
      bits.Put(kClear, width);
      ++generation_;
      width = kMinCodeSize + 1;
      next = kEnd + 1;
    }
    prefix = c;
  }
  bits.Put(prefix, width);
  bits.Put(kEnd, width);
  bits.Flush();
}

std::vector<uint8_t> GifEncoder::Finish() {
  out_.push_back(0x3B);
  // Moves the header out along with the frames, so nothing can be appended afterwards.
  return std::move(out_);
}

}  // namespace brisora
