/*
 * Turns WAV and Ogg Vorbis bytes into 16-bit interleaved samples at the clip rate and serves them
 * through clips that hold their samples from the start or make them on demand. FromFile picks the
 * decoder by content; WAV data always goes through ToClipFormat, Vorbis data only when its rate or
 * channel count does not fit. ReadWavHeader yields a length without decoding, which suits the
 * constructor that takes a frame count and a maker.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/OggVorbis.h"

namespace platform::audio {

// Members initialise in declaration order, so frames_ reads the size before samples_ takes the
// vector. A trailing partial frame is not counted: 7 stereo samples give 3 frames.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int channels, int64_t frames, Maker make, std::filesystem::path streamFile)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frames_(std::max<int64_t>(frames, 0)),
      make_(std::move(make)),
      streamFile_(std::move(streamFile)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  if (make_) {
    samples_ = make_();
    // Holds the maker to the announced length: for 50 stereo frames, 90 samples are padded with
    // zeros to 100 and 120 are cut.
    samples_.resize(static_cast<size_t>(frames_ * channels_));
    // An empty maker marks the samples as made, so later calls skip straight to the return.
    make_ = nullptr;
  }
  return samples_;
}

namespace {

// Sound of any SDL format, rate and channel count as 16-bit samples at the clip rate (at most two
// channels).
data::Result<std::vector<int16_t>> ToClipFormat(SDL_AudioFormat format, int channels, int rate, const Uint8* buf,
                                                Uint32 len, int& outChannels) {
  outChannels = std::min(channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, channels, rate, AUDIO_S16SYS, outChannels, AudioClip::kRate) < 0)
    return data::Error{"unsupported sound format: " + std::string(SDL_GetError())};
  // SDL converts in place, so the buffer needs room for the largest intermediate stage, len times
  // len_mult.
  std::vector<Uint8> work(static_cast<size_t>(len) * std::max(cvt.len_mult, 1));
  std::memcpy(work.data(), buf, len);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
    return data::Error{"sound conversion failed: " + std::string(SDL_GetError())};
  // len_cvt is the size after a conversion; when none was needed the bytes are still the original
  // len.
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  std::vector<int16_t> samples(outBytes / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

data::Result<std::shared_ptr<AudioClip>> AudioClip::FromWav(std::string name, const data::Bytes& wav) {
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buf, &len))
    return data::Error{"not a readable WAV file: " + std::string(SDL_GetError())};
  int channels = 0;
  auto samples = ToClipFormat(wavFormat.format, wavFormat.channels, wavFormat.freq, buf, len, channels);
  // The samples are already copied, so buf is freed before the error check and both outcomes
  // release it.
  SDL_FreeWAV(buf);
  if (!samples) return data::Error{samples.error()};
  return std::make_shared<AudioClip>(std::move(name), channels, std::move(samples.value()));
}

data::Result<std::shared_ptr<AudioClip>> AudioClip::FromFile(std::string name, const data::Bytes& file) {
  if (!OggVorbis::Is(file)) return FromWav(std::move(name), file);
  auto sound = OggVorbis::Decode(file);
  if (!sound) return data::Error{sound.error()};
  if (sound->rate == kRate && sound->channels <= 2)
    return std::make_shared<AudioClip>(std::move(name), sound->channels, std::move(sound->samples));
  int channels = 0;
  auto samples = ToClipFormat(AUDIO_S16SYS, sound->channels, sound->rate,
                              reinterpret_cast<const Uint8*>(sound->samples.data()),
                              static_cast<Uint32>(sound->samples.size() * sizeof(int16_t)), channels);
  if (!samples) return data::Error{samples.error()};
  return std::make_shared<AudioClip>(std::move(name), channels, std::move(samples.value()));
}

bool AudioClip::ReadWavHeader(data::ByteSpan head, int64_t& frames, int& channels) {
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8 |
           static_cast<uint32_t>(head[at + 2]) << 16 | static_cast<uint32_t>(head[at + 3]) << 24;
  };
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8; };
  auto tag = [&](size_t at, const char* t) { return std::memcmp(head.data() + at, t, 4) == 0; };
  // The size test comes first because the other reads go up to byte 43. A 16-byte format chunk is
  // what puts the data tag at 36.
  if (head.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || u32(16) != 16) return false;
  if (u16(20) != 1 || (u16(22) != 1 && u16(22) != 2) || u32(24) != kRate || u16(34) != 16 || !tag(36, "data"))
    return false;
  channels = static_cast<int>(u16(22));
  // Two bytes per sample: 176400 data bytes in stereo are 44100 frames, one second.
  frames = static_cast<int64_t>(u32(40)) / (2 * channels);
  return frames > 0;
}

}  // namespace platform::audio
