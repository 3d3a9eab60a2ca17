#pragma once
// A component that wraps the audio player on its own object with the settings set in the scene.
// InitSound finds the player and hands it the settings; it must run before the other operations,
// which do nothing (and log) while no player has been found.

#include <memory>
#include <string>

#include "app/sound/SoundType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class Sound : public platform::Behaviour<Sound> {
 public:
  Sound() = default;
  Sound(const Sound& o);  // the settings; the copy finds its own player

  SoundType soundType = SoundType::EFFECT;
  std::string soundName;  // a label
  std::shared_ptr<const platform::audio::AudioClip> clip;
  float volume = 0.5f;
  float pitch = 1;
  bool playOnAwake = false;
  bool isLoop = false;
  bool overlapPlay = false;  // not read

  platform::audio::AudioSource* audioSource() const { return audioSource_.get(); }

  virtual void InitSound();
  virtual void PlaySound();
  virtual void StopSound();
  virtual void Mute();
  virtual void RestoreVolume();

 protected:
  // The found player, or null with a log line naming the operation.
  platform::audio::AudioSource* Player(const char* operation) const;

 private:
  platform::Weak<platform::audio::AudioSource> audioSource_;
};

}  // namespace brisora
