#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform::audio {

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int channels, int64_t frames, Maker make)
    : name_(std::move(name)), channels_(std::max(channels, 1)), frames_(std::max<int64_t>(frames, 0)),
      make_(std::move(make)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  if (make_) {
    samples_ = make_();
    samples_.resize(static_cast<size_t>(frames_ * channels_));
    make_ = nullptr;
  }
  return samples_;
}

data::Result<std::shared_ptr<AudioClip>> AudioClip::FromWav(std::string name, const data::Bytes& wav) {
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buf, &len))
    return data::Error{"not a readable WAV file: " + std::string(SDL_GetError())};
  const int channels = std::min<int>(wavFormat.channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, channels, kRate) < 0) {
    SDL_FreeWAV(buf);
    return data::Error{"unsupported WAV format: " + std::string(SDL_GetError())};
  }
  std::vector<Uint8> work(static_cast<size_t>(len) * std::max(cvt.len_mult, 1));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return data::Error{"WAV conversion failed: " + std::string(SDL_GetError())};
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  std::vector<int16_t> samples(outBytes / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  return std::make_shared<AudioClip>(std::move(name), channels, std::move(samples));
}

bool AudioClip::ReadWavHeader(data::ByteSpan head, int64_t& frames, int& channels) {
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8 |
           static_cast<uint32_t>(head[at + 2]) << 16 | static_cast<uint32_t>(head[at + 3]) << 24;
  };
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8; };
  auto tag = [&](size_t at, const char* t) { return std::memcmp(head.data() + at, t, 4) == 0; };
  if (head.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || u32(16) != 16) return false;
  if (u16(20) != 1 || (u16(22) != 1 && u16(22) != 2) || u32(24) != kRate || u16(34) != 16 || !tag(36, "data"))
    return false;
  channels = static_cast<int>(u16(22));
  frames = static_cast<int64_t>(u32(40)) / (2 * channels);
  return frames > 0;
}

}  // namespace platform::audio
