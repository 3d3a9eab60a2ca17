#pragma once
// The App's sound: the sound list and its clips, the backend, and the play clocks of every
// playing AudioSource (advanced at the start of each frame by the unscaled frame time).
// Headless Apps are silent; windowed ones use SDL_mixer, or stay silent without a device.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundList.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace platform::audio {

class AudioSource;

class AudioSystem : public platform::Service {
 public:
  AudioSystem(App& app, std::unique_ptr<AudioBackend> backend);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  static AudioSystem& Of(App& app);
  static AudioSystem& Instance();

  // The clip of a sound list entry, made once; null when the list has no such name.
  std::shared_ptr<const AudioClip> Clip(std::string_view name);
  const SoundList& soundList();
  AudioBackend& backend() { return *backend_; }

  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  void Update(int64_t unscaledDeltaUs);

 private:
  static std::string ClipFile(const std::string& listed);
  std::shared_ptr<const AudioClip> Deferred(const std::string& name, const std::string& file);
  std::shared_ptr<const AudioClip> Make(const SoundEntry& e);

  App& app_;
  std::unique_ptr<AudioBackend> backend_;
  uint64_t hook_ = 0;
  std::optional<SoundList> list_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<AudioSource*> sources_;  // enabled ones
};

}  // namespace platform::audio
