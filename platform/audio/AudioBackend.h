#pragma once
// Where sources' sound goes. Playback state (playing, position, end of clip) is kept by the
// sources on the App's clock; a backend only makes (or skips) the sound.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::audio {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // Starts `clip` at `offsetSeconds` into it; a voice id, or -1 when nothing sounds.
  virtual int64_t Start(const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop, float volume,
                        float pitch) = 0;
  // Ignores voices that already ended.
  virtual void Stop(int64_t voice) = 0;
  virtual void SetVolume(int64_t voice, float volume) = 0;
  // Bytes of sound the backend holds: converted clips and the buffers of playing streams.
  virtual size_t heldBytes() const { return 0; }
};

}  // namespace platform::audio
