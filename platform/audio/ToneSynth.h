#pragma once
// Placeholder sounds made from a clip's name: the name picks the pitch (and, for loops, a short
// tune), so every listed sound is heard and different names sound different.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::audio {

class ToneSynth {
 public:
  // The base pitch for `name`, in Hz (between A3 and A5 on the equal-tempered scale).
  static double PitchOf(std::string_view name);
  // Mono samples at 44.1 kHz: a decaying blip, or for a loop a tune that starts and ends silent
  // so it repeats without a click.
  static std::vector<int16_t> Make(std::string_view name, int64_t frames, bool loop);
};

}  // namespace platform::audio
