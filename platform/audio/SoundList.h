#pragma once
// The sound list resource ("Sound/SoundList"): the clips that exist, by name, with their playing
// settings. {"data": [{"name": "Click", "volume": 0.5}, {"name": "LobbyBGM", "loop": true,
// "file": "LobbyBGM.ogg"}]}. `file` (under Sound/, WAV or Ogg Vorbis) is optional: without one
// the clip is a tone generated from the name, 0.3 s long, or 4 s for a loop, unless `length`
// (seconds) says otherwise.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace platform::audio {

struct SoundEntry {
  std::string name;
  std::string file;
  float volume = 1;
  bool loop = false;
  float length = 0;
};

class SoundList {
 public:
  static constexpr const char* kResource = "Sound/SoundList";

  SoundList() = default;
  explicit SoundList(std::vector<SoundEntry> entries) : entries_(std::move(entries)) {}
  static data::Result<SoundList> Parse(std::string_view json);

  const std::vector<SoundEntry>& entries() const { return entries_; }
  // The first entry of that name, or null.
  const SoundEntry* Find(std::string_view name) const;

 private:
  std::vector<SoundEntry> entries_;
};

}  // namespace platform::audio
