#pragma once
// An animated GIF writer: RGBA frames (rows top to bottom) mapped to one fixed 6x7x6 colour
// palette and packed with LZW, looping for ever. Frames of one encoder share its size.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Color32.h"

namespace brisora {

class GifEncoder {
 public:
  // `fps` sets the frame delays (hundredths of a second, spread so the total keeps the rate).
  GifEncoder(int width, int height, int fps);

  // Appends a frame of width x height pixels; false (and nothing added) for a wrong size.
  bool AddFrame(std::span<const platform::render::Color32> pixels);
  // The finished file; the encoder takes no more frames after it.
  std::vector<uint8_t> Finish();

  int frames() const { return frames_; }
  // The palette index of a colour.
  static uint8_t PaletteIndex(platform::render::Color32 c);

 private:
  void Header();
  void Compress(std::span<const uint8_t> indices);
  void Put16(int v);

  int width_, height_, fps_, frames_ = 0;
  std::vector<uint8_t> out_, indices_;
  // LZW dictionary: open addressing on (prefix code, byte) with a generation stamp per slot.
  std::vector<uint32_t> keys_, stamps_;
  std::vector<uint16_t> codes_;
  uint32_t generation_ = 0;
};

}  // namespace brisora
