/*
 * Runs a source's play clock and keeps a backend voice in step with it. positionUs_, playing_ and
 * paused_ hold the state, while voice_ is only a handle, negative when nothing sounds. Volume
 * changes reach the live voice; pitch, loop and position changes replace it at the current
 * position.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace platform::audio {

// The copy's voice_ stays at -1, so stopping the copy cannot silence the original.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_) {}

AudioSystem* AudioSource::system() const { return gameObject() ? app().services().Get<AudioSystem>() : nullptr; }

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
  // Stopping first resets the position, so the new clip waits at 0 for Play.
  Stop();
  clip_ = std::move(clip);
}

bool AudioSource::SetClip(std::string_view name) {
  auto c = AudioSystem::Of(app()).Clip(name);
  // An unknown name still stops playback and leaves the source without a clip.
  set_clip(c);
  return c != nullptr;
}

void AudioSource::set_volume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (voice_ >= 0)
    if (auto* s = system()) s->backend().SetVolume(voice_, audibleVolume());
}

void AudioSource::set_mute(bool m) {
  mute_ = m;
  set_volume(volume_);
}

void AudioSource::set_pitch(float p) {
  const float pitch = std::isfinite(p) ? std::clamp(p, 0.0f, 3.0f) : 1.0f;
  if (pitch == pitch_) return;
  pitch_ = pitch;
  if (isPlaying()) Restart();
}

void AudioSource::set_loop(bool l) {
  if (l == loop_) return;
  loop_ = l;
  if (isPlaying()) Restart();
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source on " + gameObject()->name() + " is disabled: not played");
    return;
  }
  AudioSystem::Of(app()).Add(this);
  // Must precede StartVoice, which overwrites voice_ and would lose the old sound's id.
  StopVoice();
  playing_ = true;
  paused_ = false;
  positionUs_ = 0;
  StartVoice();
}

void AudioSource::Stop() {
  StopVoice();
  playing_ = paused_ = false;
  positionUs_ = 0;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  StopVoice();
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  StartVoice();
}

void AudioSource::set_time(float seconds) {
  const int64_t len = clip_ ? clip_->lengthUs() : 0;
  positionUs_ = std::isfinite(seconds) ? std::clamp<int64_t>(std::llround(double(seconds) * 1e6), 0, len) : 0;
  if (isPlaying()) Restart();
}

void AudioSource::Advance(int64_t unscaledUs) {
  if (!isPlaying()) return;
  // clip_ is set here: Play refuses to start without one and set_clip stops playback.
  const int64_t len = clip_->lengthUs();
  positionUs_ += std::llround(double(unscaledUs) * pitch_);
  if (positionUs_ < len) return;
  if (loop_ && len > 0) {
    // Keeps the overshoot: 1030000 us in a 1000000 us clip becomes 30000. The voice was given the
    // loop flag when it started, so it is not restarted here. The len test above avoids a modulo
    // by zero.
    positionUs_ %= len;
  } else {
    Stop();
  }
}

void AudioSource::StartVoice() {
  if (auto* s = system()) voice_ = s->backend().Start(clip_, positionUs_ / 1e6, loop_, audibleVolume(), pitch_);
}

void AudioSource::StopVoice() {
  if (voice_ < 0) return;
  if (auto* s = system()) s->backend().Stop(voice_);
  voice_ = -1;
}

void AudioSource::Restart() {
  StopVoice();
  StartVoice();
}

void AudioSource::OnEnable() {
  AudioSystem::Of(app()).Add(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* s = system()) s->Remove(this);
}

}  // namespace platform::audio
