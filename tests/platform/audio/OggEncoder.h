#pragma once
// Test sound files: 16-bit samples at 44.1 kHz encoded as an Ogg Vorbis file.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::audio {

class OggEncoder {
 public:
  // The file's bytes; `samples` interleaved over `channels`.
  static std::string Encode(const std::vector<int16_t>& samples, int channels);
  // `seconds` of a stereo test sound: a rising tone on the left, noise on the right.
  static std::vector<int16_t> TestSound(double seconds);
};

}  // namespace platform::audio
