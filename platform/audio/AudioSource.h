#pragma once
// Plays one clip at a time. Its play clock runs on the App's unscaled time (times pitch) and
// stops it at the end of the clip unless it loops, whichever backend makes the sound. Muting
// silences it without stopping it or moving its position. Disabling it stops it; with
// playOnAwake it starts whenever it is enabled.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace platform::audio {

class AudioSystem;

class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);  // settings, not playback

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Stops what was playing.
  void set_clip(std::shared_ptr<const AudioClip> clip);
  // The sound list's clip of that name; false (no clip) when the list has none.
  bool SetClip(std::string_view name);

  float volume() const { return volume_; }
  void set_volume(float v);  // 0..1
  float pitch() const { return pitch_; }
  void set_pitch(float p);  // 0..3; 1 = as recorded
  bool loop() const { return loop_; }
  void set_loop(bool l);
  bool mute() const { return mute_; }
  void set_mute(bool m);
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool p) { playOnAwake_ = p; }

  // From the start of the clip (again, if it was playing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  // Position in the clip, seconds.
  float time() const { return static_cast<float>(positionUs_ / 1e6); }
  void set_time(float seconds);
  float clipLength() const { return clip_ ? clip_->length() : 0.0f; }

  // Moves the play clock on by `unscaledUs` (the AudioSystem calls this once a frame).
  void Advance(int64_t unscaledUs);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* system() const;
  void StartVoice();
  void StopVoice();
  void Restart();  // the voice again at the current position, after a change it cannot follow
  float audibleVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false, playOnAwake_ = true;
  bool playing_ = false, paused_ = false;
  int64_t positionUs_ = 0;
  int64_t voice_ = -1;
};

}  // namespace platform::audio
