#pragma once
// Sound data: 16-bit PCM at 44.1 kHz, one or two interleaved channels. The length is known at
// once; the samples of a generated clip are made on first use (never in a silent run). A clip
// with a stream file (long music) is played from that file a chunk at a time; its samples() are
// only for tools and tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::audio {

class AudioClip {
 public:
  static constexpr int kRate = 44100;
  using Maker = std::function<std::vector<int16_t>()>;

  AudioClip(std::string name, int channels, std::vector<int16_t> samples);
  AudioClip(std::string name, int channels, int64_t frames, Maker make, std::filesystem::path streamFile = {});

  // A WAV file's sound, converted to this clip format.
  static data::Result<std::shared_ptr<AudioClip>> FromWav(std::string name, const data::Bytes& wav);
  // A WAV or Ogg Vorbis file's sound (told apart by its first bytes), converted to this format.
  static data::Result<std::shared_ptr<AudioClip>> FromFile(std::string name, const data::Bytes& file);
  // Frames and channels from the start of a WAV file that is already in this clip format (16-bit
  // PCM at kRate, "fmt " then "data"); false for anything else, which then needs FromWav.
  static bool ReadWavHeader(data::ByteSpan head, int64_t& frames, int& channels);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int64_t frames() const { return frames_; }
  float length() const { return static_cast<float>(lengthUs() / 1e6); }
  int64_t lengthUs() const { return (frames_ * 1000000 + kRate / 2) / kRate; }
  // Interleaved samples; made on the first call for generated clips.
  const std::vector<int16_t>& samples() const;
  // The Ogg Vorbis file a backend streams this clip from; empty for a clip held in memory.
  const std::filesystem::path& streamFile() const { return streamFile_; }

 private:
  std::string name_;
  int channels_;
  int64_t frames_;
  mutable Maker make_;
  mutable std::vector<int16_t> samples_;
  std::filesystem::path streamFile_;
};

}  // namespace platform::audio
