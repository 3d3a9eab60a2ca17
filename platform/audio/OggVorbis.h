#pragma once
// Ogg Vorbis sound files: decoded whole into 16-bit samples, or only measured (from the headers
// and the last page, without decoding).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::audio {

class OggVorbis {
 public:
  struct Sound {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
  };

  static bool Is(data::ByteSpan head);
  static data::Result<Sound> Decode(data::ByteSpan file);
  // Frames, channels and rate of a file; false when it is not a readable Ogg Vorbis file.
  static bool Measure(const std::filesystem::path& path, int64_t& frames, int& channels, int& rate);
};

}  // namespace platform::audio
