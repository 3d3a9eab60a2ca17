#pragma once
// One playing voice of a streamed clip: a worker thread decodes its file a chunk at a time,
// converts it to the device format (resampling for pitch) and keeps a short ring of it filled;
// the audio thread mixes from the ring, with silence where none is ready or the sound ended.
// It holds the ring and the decoder, never the decoded clip. The file is opened on the first Fill.

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/OggVorbisStream.h"
#include "platform/audio/SampleRing.h"

namespace platform::audio {

class ClipStream {
 public:
  struct DeviceFormat {
    int rate = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
  };
  static constexpr int kRingFrames = 16384;  // ~0.37 s at 44.1 kHz
  static constexpr int kChunkFrames = 2048;  // decoded per step (fewer for more than two channels)

  ClipStream(std::filesystem::path file, int64_t startFrame, bool loop, float pitch, DeviceFormat device);
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;
  ~ClipStream();

  // Worker: decodes until the ring is full or the sound has ended.
  void Fill();
  // Audio thread: the next `len` bytes of sound into `out`.
  void Mix(uint8_t* out, int len);

  // Ends filling; the worker drops a stopped stream.
  void Stop() { stopped_.store(true, std::memory_order_release); }
  bool stopped() const { return stopped_.load(std::memory_order_acquire); }
  // All of the sound has gone into the ring (or the file could not be read).
  bool ended() const { return ended_.load(std::memory_order_acquire); }
  // Device frames of sound mixed so far (silence not counted).
  int64_t framesMixed() const { return mixedBytes_.load(std::memory_order_relaxed) / device_.frameBytes(); }
  // Sound bytes this stream holds: its ring and its chunk buffers.
  size_t heldBytes() const;

 private:
  bool Open();
  bool Convert();  // one decoded chunk into the converter; false at the end

  const std::filesystem::path file_;
  const int64_t startFrame_;
  const bool loop_;
  const float pitch_;
  const DeviceFormat device_;
  SampleRing ring_;
  std::unique_ptr<OggVorbisStream> decoder_;
  SDL_AudioStream* converter_ = nullptr;
  std::vector<int16_t> decoded_;
  std::vector<uint8_t> converted_;
  bool opened_ = false, flushed_ = false;
  std::atomic<bool> stopped_{false}, ended_{false};
  std::atomic<int64_t> mixedBytes_{0};
};

}  // namespace platform::audio
