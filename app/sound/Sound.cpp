/*
 * Copies the component's settings onto the AudioSource found on its own object and forwards play,
 * stop and mute to it. Every operation fetches the source through Player, which may return null,
 * so each one tests the result before using it.
 */
#include "app/sound/Sound.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace brisora {

using platform::audio::AudioSource;

// audioSource_ is left out of the list, so a copy needs its own InitSound before it can play.
Sound::Sound(const Sound& o)
    : Behaviour<Sound>(o),
      soundType(o.soundType),
      soundName(o.soundName),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      playOnAwake(o.playOnAwake),
      isLoop(o.isLoop),
      overlapPlay(o.overlapPlay) {}

AudioSource* Sound::Player(const char* operation) const {
  AudioSource* s = audioSource_.get();
  if (!s)
    platform::Log::Warning(std::string("sound ") + operation + " on " +
                           (gameObject() ? gameObject()->name() : std::string("?")) + ": no audio player found yet");
  return s;
}

void Sound::InitSound() {
  audioSource_.Reset(GetComponent<AudioSource>());
  AudioSource* s = Player("InitSound");
  if (!s) return;
  s->set_volume(volume);
  s->set_pitch(pitch);
  // InitSound makes no Play call after this stop; starting the sound again is left to PlaySound.
  s->Stop();
  s->set_playOnAwake(playOnAwake);
  s->set_loop(isLoop);
  s->set_clip(clip);
}

void Sound::PlaySound() {
  if (AudioSource* s = Player("PlaySound")) s->Play();
}

void Sound::StopSound() {
  if (AudioSource* s = Player("StopSound")) s->Stop();
}

void Sound::Mute() {
  if (AudioSource* s = Player("Mute")) s->set_mute(true);
}

void Sound::RestoreVolume() {
  if (AudioSource* s = Player("RestoreVolume")) s->set_mute(false);
}

}  // namespace brisora
