/*
 * Fill moves sound from the decoder through the SDL converter into ring_, and Mix takes it out on
 * the other thread. The two meet only in the ring and the atomics, so decoding needs no lock. Once
 * ended_ is set Fill does nothing more, while Mix still drains what the ring holds.
 */
#include "platform/audio/ClipStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::audio {

ClipStream::ClipStream(std::filesystem::path file, int64_t startFrame, bool loop, float pitch, DeviceFormat device)
    : file_(std::move(file)),
      startFrame_(std::max<int64_t>(startFrame, 0)),
      loop_(loop),
      pitch_(std::clamp(pitch, 0.01f, 3.0f)),
      device_(device),
      ring_(static_cast<size_t>(kRingFrames) * device.frameBytes()),
      decoded_(static_cast<size_t>(kChunkFrames) * 2),
      converted_(static_cast<size_t>(kChunkFrames) * device.frameBytes()) {}

ClipStream::~ClipStream() {
  if (converter_) SDL_FreeAudioStream(converter_);
}

bool ClipStream::Open() {
  opened_ = true;
  decoder_ = OggVorbisStream::Open(file_, startFrame_, loop_);
  if (!decoder_) return false;
  // Reading the sound faster than its rate raises the pitch.
  const int srcRate = std::max(1, static_cast<int>(std::lround(decoder_->rate() * double(pitch_))));
  // At 44100 Hz and pitch 2 the input is declared as 88200 Hz, so a 44100 Hz device gets one frame
  // for every two decoded: double speed, an octave up.
  converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder_->channels()), srcRate, device_.format,
                                  static_cast<Uint8>(device_.channels), device_.rate);
  return converter_ != nullptr;
}

bool ClipStream::Convert() {
  if (flushed_) return false;
  // The buffer holds 4096 samples: 2048 stereo frames or 4096 mono ones.
  const int64_t frames = decoder_->Read(decoded_.data(), static_cast<int64_t>(decoded_.size()) / decoder_->channels());
  if (frames > 0) {
    return SDL_AudioStreamPut(converter_, decoded_.data(),
                              static_cast<int>(frames * decoder_->channels() * sizeof(int16_t))) == 0;
  }
  flushed_ = true;
  SDL_AudioStreamFlush(converter_);
  // The flush releases samples the resampler held back, so the end is reported only after that
  // tail is taken.
  return SDL_AudioStreamAvailable(converter_) > 0;
}

void ClipStream::Fill() {
  if (ended()) return;
  if (!opened_ && !Open()) {
    ended_.store(true, std::memory_order_release);
    return;
  }
  const size_t frameBytes = device_.frameBytes();
  while (!stopped()) {
    // Whole frames only: with 4-byte frames, 10 free bytes give 8. Only this thread writes, so the
    // room cannot shrink before Write and no converted bytes are lost.
    const size_t room = std::min(ring_.room(), converted_.size()) / frameBytes * frameBytes;
    if (room == 0) return;
    if (SDL_AudioStreamAvailable(converter_) < static_cast<int>(frameBytes) && !Convert()) {
      ended_.store(true, std::memory_order_release);
      return;
    }
    const int got = SDL_AudioStreamGet(converter_, converted_.data(), static_cast<int>(room));
    if (got < 0) {
      ended_.store(true, std::memory_order_release);
      return;
    }
    ring_.Write(converted_.data(), static_cast<size_t>(got));
  }
}

void ClipStream::Mix(uint8_t* out, int len) {
  const size_t want = static_cast<size_t>(std::max(len, 0));
  const size_t got = ring_.Read(out, want);
  std::memset(out + got, 0, want - got);  // signed formats: zero is silence
  mixedBytes_.fetch_add(static_cast<int64_t>(got), std::memory_order_relaxed);
}

size_t ClipStream::heldBytes() const {
  return ring_.capacity() + decoded_.capacity() * sizeof(int16_t) + converted_.capacity();
}

}  // namespace platform::audio
