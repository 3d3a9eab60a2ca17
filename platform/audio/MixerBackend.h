#pragma once
// Real sound through SDL_mixer. Each clip is converted once per pitch to the device format
// (pitch by resampling); a clip with a stream file is instead decoded as it plays, on a worker
// thread, a short ring ahead of the mix. The device is shared by every backend in the process.

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipStream.h"
#include "platform/audio/StreamWorker.h"

struct Mix_Chunk;

namespace platform::audio {

class MixerBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;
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
  size_t heldBytes() const override;
  // Device frames the playing streams have mixed so far.
  int64_t StreamedFrames() const;

 private:
  MixerBackend() = default;
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // kept while its sound may play
    std::vector<uint8_t> pcm;               // device format
    Mix_Chunk* chunk = nullptr;
  };
  Converted* Convert(const std::shared_ptr<const AudioClip>& clip, float pitch);
  int64_t StartStream(const AudioClip& clip, double offsetSeconds, bool loop, float volume, float pitch);
  int64_t PlayPart(int ch, int loops, float volume);  // plays g_parts[ch]: a voice id, or -1
  void EndStream(int ch);
  int ChannelOf(int64_t voice) const;
  static int FreeChannel();
  static ClipStream::DeviceFormat Device();

  std::map<std::pair<const AudioClip*, int>, Converted> converted_;  // by clip and pitch in 1/100
  std::vector<int> channels_;  // channels this backend started
  std::array<std::shared_ptr<ClipStream>, kChannels> streams_;  // by channel
  std::unique_ptr<StreamWorker> worker_;                 // made with the first stream
};

}  // namespace platform::audio
