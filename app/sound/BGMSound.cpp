/*
 * Starts the music only when a player exists and is not already playing.
 */
#include "app/sound/BGMSound.h"

namespace brisora {

void BGMSound::InitSound() {
  Sound::InitSound();
  soundType = SoundType::BGM;
}

void BGMSound::PlaySound() {
  platform::audio::AudioSource* s = Player("PlaySound");
  if (s && !s->isPlaying()) s->Play();
}

}  // namespace brisora
