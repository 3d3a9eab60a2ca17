#pragma once
// No sound and no audio device: for tests and headless runs. Sources still play on their clocks.

#include "platform/audio/AudioBackend.h"

namespace platform::audio {

class SilentBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  int64_t Start(const std::shared_ptr<const AudioClip>&, double, bool, float, float) override { return next_++; }
  void Stop(int64_t) override {}
  void SetVolume(int64_t, float) override {}

 private:
  int64_t next_ = 0;
};

}  // namespace platform::audio
