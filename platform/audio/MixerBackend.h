#pragma once
// Real sound through SDL_mixer. Each clip is converted once per pitch to the device format
// (pitch by resampling); the device is shared by every backend in the process.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform::audio {

class MixerBackend final : public AudioBackend {
 public:
  // Opens the audio device; null (and logged) when there is none.
  static std::unique_ptr<MixerBackend> Open();
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;
  ~MixerBackend() override;

  std::string_view name() const override { return "mixer"; }
  int64_t Start(const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop, float volume,
                float pitch) override;
  void Stop(int64_t voice) override;
  void SetVolume(int64_t voice, float volume) override;

 private:
  MixerBackend() = default;
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // kept while its sound may play
    std::vector<uint8_t> pcm;               // device format
    Mix_Chunk* chunk = nullptr;
  };
  Converted* Convert(const std::shared_ptr<const AudioClip>& clip, float pitch);
  int ChannelOf(int64_t voice) const;
  static int FreeChannel();

  std::map<std::pair<const AudioClip*, int>, Converted> converted_;  // by clip and pitch in 1/100
  std::vector<int> channels_;  // channels this backend started
};

}  // namespace platform::audio
