/*
 * Turns sound names into cached clips and keeps the clocks of registered sources moving. Clip asks
 * the cache, then the sound list, then Make, which tries a file measured now and read later, then
 * a file read at once, then a synthesized tone, so a listed name still gets a clip when its file
 * is missing. Separately, a frame hook feeds the unscaled frame time to Update for as long as the
 * object lives.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/OggVorbis.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/ToneSynth.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Resources.h"

namespace platform::audio {

namespace {

constexpr float kEffectSeconds = 0.3f, kLoopSeconds = 4.0f;
constexpr int64_t kStreamFrames = int64_t{AudioClip::kRate} * 5;  // Ogg clips this long play as streams

}  // namespace

// A null backend becomes a SilentBackend, so backend_ is never null and backend() can dereference
// it. The hook captures this, so the destructor has to remove it.
AudioSystem::AudioSystem(App& app, std::unique_ptr<AudioBackend> backend)
    : app_(app), backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {
  hook_ = app_.AddFrameHook(FramePhase::Input, [this] { Update(app_.clock().unscaledDeltaUs()); });
}

AudioSystem::~AudioSystem() { app_.RemoveFrameHook(hook_); }

AudioSystem& AudioSystem::Of(App& app) {
  return app.services().GetOrCreate<AudioSystem>([&app] {
    std::unique_ptr<AudioBackend> backend;
    if (!app.config().headless) backend = MixerBackend::Open();
    return std::make_unique<AudioSystem>(app, std::move(backend));
  });
}

AudioSystem& AudioSystem::Instance() { return Of(App::Current()); }

const SoundList& AudioSystem::soundList() {
  if (list_) return *list_;
  App::Scope scope(app_);
  // The empty list is stored before loading, so a missing or unparsable resource is logged once
  // and later calls return the empty list without trying again.
  list_.emplace();
  auto text = data::Resources::Instance().LoadText(SoundList::kResource);
  if (!text) {
    Log::Warning(std::string("no sound list at ") + SoundList::kResource);
    return *list_;
  }
  auto parsed = SoundList::Parse(*text);
  if (parsed) {
    list_ = std::move(parsed.value());
  } else {
    Log::Error("sound list: " + parsed.error());
  }
  return *list_;
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const SoundEntry* e = soundList().Find(name);
  if (!e) return nullptr;
  auto clip = Make(*e);
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::Make(const SoundEntry& e) {
  if (!e.file.empty()) {
    App::Scope scope(app_);
    const std::string file = ClipFile(e.file);
    if (auto lazy = Deferred(e.name, file)) return lazy;
    if (auto bytes = data::Resources::Instance().LoadBytes(file)) {
      auto clip = AudioClip::FromFile(e.name, *bytes);
      if (clip) return clip.value();
      Log::Warning("sound " + e.name + ": " + clip.error() + "; a tone instead");
    } else {
      Log::Warning("sound " + e.name + ": no file " + file + "; a tone instead");
    }
  }
  // A positive length wins; with length 0 a looping entry gets 4 seconds and any other gets 0.3.
  const float seconds = e.length > 0 ? e.length : e.loop ? kLoopSeconds : kEffectSeconds;
  const int64_t frames = std::llround(double(seconds) * AudioClip::kRate);
  return std::make_shared<const AudioClip>(e.name, 1, frames, [name = e.name, frames, loop = e.loop] {
    return ToneSynth::Make(name, frames, loop);
  });
}

// The listed file under Sound/; a listed Ogg file that was not made stands in as the WAV file of
// the same name, when there is one.
std::string AudioSystem::ClipFile(const std::string& listed) {
  std::string file = "Sound/" + listed;
  if (!file.ends_with(".ogg") || data::Resources::Instance().Resolve(file)) return file;
  // Sound/a.ogg becomes Sound/a.wav. If neither resolves, the Ogg name is kept, so the warning in
  // Make names the listed file.
  std::string wav = file.substr(0, file.size() - 4) + ".wav";
  return data::Resources::Instance().Resolve(wav) ? wav : file;
}

// A clip file already in the clip format is only measured now and read on first play; a long Ogg
// clip is streamed from its file instead (its samples are decoded only when asked for).
std::shared_ptr<const AudioClip> AudioSystem::Deferred(const std::string& name, const std::string& file) {
  const auto path = data::Resources::Instance().Resolve(file);
  if (!path) return nullptr;
  std::ifstream in(*path, std::ios::binary);
  std::array<uint8_t, 44> head{};
  // A file under 44 bytes fails this read and goes back to Make, which loads it whole.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return nullptr;
  int64_t frames = 0;
  int channels = 0, rate = 0;
  const bool wav = AudioClip::ReadWavHeader(head, frames, channels);
  // Measure runs only after the WAV check fails, since it would overwrite frames and channels. An
  // Ogg file with another rate or more than two channels is left to the full read in Make.
  const bool ogg = !wav && OggVorbis::Is(head) && OggVorbis::Measure(*path, frames, channels, rate) &&
                   rate == AudioClip::kRate && channels <= 2;
  if (!wav && !ogg) return nullptr;
  // An empty path means the clip is not streamed. An Ogg clip of exactly five seconds already
  // streams; a WAV file never does.
  auto stream = ogg && frames >= kStreamFrames ? *path : std::filesystem::path{};
  return std::make_shared<const AudioClip>(name, channels, frames, [name, file = *path] {
    auto bytes = data::AtomicFile::ReadBytes(file);
    if (!bytes.ok()) {
      Log::Warning("sound " + name + ": " + bytes.error() + "; silence instead");
      return std::vector<int16_t>{};
    }
    auto clip = AudioClip::FromFile(name, *bytes);
    if (clip.ok()) return (*clip)->samples();
    Log::Warning("sound " + name + ": " + clip.error() + "; silence instead");
    return std::vector<int16_t>{};
  }, std::move(stream));
}

void AudioSystem::Add(AudioSource* s) {
  // A source added twice is still advanced once per Update.
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::Update(int64_t unscaledDeltaUs) {
  for (AudioSource* s : sources_) s->Advance(unscaledDeltaUs);
}

}  // namespace platform::audio
