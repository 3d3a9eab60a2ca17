#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform::audio {

namespace {

constexpr int kChannels = MixerBackend::kChannels;

// The device is opened by the first backend and closed with the last. A voice id holds its
// channel and the serial of the start that took it, so a stale id never stops a newer sound.
int g_users = 0;
int64_t g_nextSerial = 1;
int64_t g_channelSerial[kChannels] = {};
Mix_Chunk g_parts[kChannels];  // what each channel plays: a converted chunk or a tail of one

int64_t VoiceId(int channel, int64_t serial) { return serial * kChannels + channel; }

// A streamed voice plays this silence on a loop; its effect writes the stream over it before the
// channel's volume is applied.
uint8_t g_silence[4096] = {};

void MixStream(int, void* out, int len, void* stream) {
  static_cast<ClipStream*>(stream)->Mix(static_cast<uint8_t*>(out), len);
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  if (g_users == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
      Log::Warning(std::string("no audio: ") + SDL_GetError());
      return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, 2048) < 0) {
      Log::Warning(std::string("no audio device: ") + Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
  }
  ++g_users;
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
  for (int ch : channels_) Mix_HaltChannel(ch);
  for (int ch = 0; ch < kChannels; ++ch) EndStream(ch);
  worker_.reset();
  for (auto& [key, c] : converted_) Mix_FreeChunk(c.chunk);
  if (--g_users > 0) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerBackend::Converted* MixerBackend::Convert(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  const int cents = std::clamp(static_cast<int>(std::lround(pitch * 100)), 1, 300);
  auto key = std::make_pair(clip.get(), cents);
  if (auto it = converted_.find(key); it != converted_.end()) return &it->second;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // Reading the clip faster than its rate raises the pitch.
  SDL_AudioCVT cvt;
  const int srcRate = AudioClip::kRate * cents / 100;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, clip->channels(), srcRate, format, channels, rate) < 0) return nullptr;
  const auto& samples = clip->samples();
  const int srcBytes = static_cast<int>(samples.size() * sizeof(int16_t));
  Converted c;
  c.clip = clip;
  c.pcm.resize(static_cast<size_t>(srcBytes) * std::max(cvt.len_mult, 1));
  if (srcBytes > 0) std::memcpy(c.pcm.data(), samples.data(), srcBytes);
  cvt.buf = c.pcm.data();
  cvt.len = srcBytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
  c.pcm.resize(cvt.needed ? cvt.len_cvt : srcBytes);
  if (c.pcm.empty()) return nullptr;
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  if (!c.chunk) return nullptr;
  return &converted_.emplace(key, std::move(c)).first->second;
}

int64_t MixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop,
                            float volume, float pitch) {
  if (!clip || pitch <= 0) return -1;
  if (!clip->streamFile().empty()) return StartStream(*clip, offsetSeconds, loop, volume, pitch);
  Converted* c = Convert(clip, pitch);
  const int ch = FreeChannel();
  if (!c || ch < 0) return -1;
  EndStream(ch);
  // A start part way in plays a chunk that begins there. A loop resumed part way starts its
  // sound from the top (the source keeps its reported time).
  g_parts[ch] = *c->chunk;
  g_parts[ch].allocated = 0;
  if (offsetSeconds > 0 && !loop) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const Uint32 skip = static_cast<Uint32>(offsetSeconds / pitch * rate) * frameBytes;
    if (skip >= g_parts[ch].alen) return -1;
    g_parts[ch].abuf += skip;
    g_parts[ch].alen -= skip;
  }
  return PlayPart(ch, loop ? -1 : 0, volume);
}

// A stream from the clip's frame at the offset (wrapped into the clip when it loops).
int64_t MixerBackend::StartStream(const AudioClip& clip, double offsetSeconds, bool loop, float volume, float pitch) {
  const int ch = FreeChannel();
  int64_t from = std::llround(std::max(offsetSeconds, 0.0) * AudioClip::kRate);
  if (loop && clip.frames() > 0) from %= clip.frames();
  if (ch < 0 || from >= clip.frames()) return -1;
  EndStream(ch);
  auto stream = std::make_shared<ClipStream>(clip.streamFile(), from, loop, pitch, Device());
  if (!Mix_RegisterEffect(ch, MixStream, nullptr, stream.get())) return -1;
  g_parts[ch] = Mix_Chunk{0, g_silence, sizeof g_silence, MIX_MAX_VOLUME};
  const int64_t voice = PlayPart(ch, -1, volume);
  if (voice < 0) {
    Mix_UnregisterAllEffects(ch);
    return -1;
  }
  if (!worker_) worker_ = std::make_unique<StreamWorker>();
  worker_->Add(stream);
  streams_[ch] = std::move(stream);
  return voice;
}

int64_t MixerBackend::PlayPart(int ch, int loops, float volume) {
  if (Mix_PlayChannel(ch, &g_parts[ch], loops) < 0) return -1;
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  g_channelSerial[ch] = g_nextSerial++;
  if (std::find(channels_.begin(), channels_.end(), ch) == channels_.end()) channels_.push_back(ch);
  return VoiceId(ch, g_channelSerial[ch]);
}

// After the channel halted (which drops its effect): the worker lets the stream go.
void MixerBackend::EndStream(int ch) {
  if (!streams_[ch]) return;
  streams_[ch]->Stop();
  streams_[ch].reset();
}

ClipStream::DeviceFormat MixerBackend::Device() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return {rate, format, channels};
}

int MixerBackend::FreeChannel() {
  for (int ch = 0; ch < kChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

int MixerBackend::ChannelOf(int64_t voice) const {
  if (voice < 0) return -1;
  const int ch = static_cast<int>(voice % kChannels);
  return g_channelSerial[ch] == voice / kChannels ? ch : -1;
}

void MixerBackend::Stop(int64_t voice) {
  if (const int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    EndStream(ch);
  }
}

size_t MixerBackend::heldBytes() const {
  size_t bytes = 0;
  for (const auto& [key, c] : converted_) bytes += c.pcm.capacity();
  for (const auto& s : streams_)
    if (s) bytes += s->heldBytes();
  return bytes;
}

int64_t MixerBackend::StreamedFrames() const {
  int64_t frames = 0;
  for (const auto& s : streams_)
    if (s) frames += s->framesMixed();
  return frames;
}

void MixerBackend::SetVolume(int64_t voice, float volume) {
  if (const int ch = ChannelOf(voice); ch >= 0)
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace platform::audio
