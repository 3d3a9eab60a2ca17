/*
 * Turns a sound id into playback: the requested type sends it to the effect pool or to the single
 * music source, and the matching record supplies clip, volume and pitch. Awake has to run first,
 * because it claims the singleton, installs the cue function and adds the sources that all later
 * calls work on. A sound that reports playing right after its Play call is written to the trace.
 */
#include "app/sound/SoundManager.h"

#include <string>

#include "app/sound/SoundCue.h"
#include "app/sound/SoundMuteSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/App.h"

namespace brisora {

using platform::audio::AudioSource;

SoundManager* SoundManager::Instance() {
  return platform::App::CurrentSingleton<SoundManager>();
}

std::vector<SoundManager::SoundResource> SoundManager::ResourcesFromSoundList() {
  auto& audio = platform::audio::AudioSystem::Instance();
  std::vector<SoundResource> out;
  for (const auto& entry : audio.soundList().entries()) {
    const std::optional<SoundName> id = ParseSoundName(entry.name);
    if (!id) continue;
    SoundResource r;
    r.sName = *id;
    r.sType = entry.loop ? SoundType::BGM : SoundType::EFFECT;
    r.audio = audio.Clip(entry.name);
    r.volume = entry.volume;
    r.isLoop = entry.loop;
    out.push_back(std::move(r));
  }
  return out;
}

SoundManager::SoundManager(const SoundManager& o)
    : Behaviour<SoundManager>(o), soundResources(o.soundResources), audioEffectSourceCount(o.audioEffectSourceCount) {}

void SoundManager::Awake() {
  app().services().ClaimSingleton(this);
  // The lambda captures nothing, which is what lets it convert to the plain function pointer
  // PlayFn. It looks the manager up on each cue instead of holding a pointer to this one.
  SoundCue::Install([](SoundName name, SoundType type) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(name, type);
  });
  sEffectSource_.reserve(audioEffectSourceCount);
  for (int i = 0; i < audioEffectSourceCount; ++i) {
    AudioSource* s = gameObject()->AddComponent<AudioSource>();
    s->set_playOnAwake(false);
    sEffectSource_.emplace_back(s);
  }
  AudioSource* bgm = gameObject()->AddComponent<AudioSource>();
  bgm->set_playOnAwake(false);
  sBGMSource_.Reset(bgm);
  // Comes last because muting only reaches sources that already exist.
  SoundMuteSettings::ApplyStored(*this);
}

void SoundManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void SoundManager::PlaySound(SoundName _sName, SoundType type) {
  if (type == SoundType::BGM) {
    PlayBGM(_sName);
  } else {
    PlayEffects(_sName, nullptr);
  }
}

void SoundManager::PlaySound(SoundName _sName, SoundType type, float _pitch) {
  if (type == SoundType::BGM) {
    RestartBGMWithPitchForm(_sName);
  } else {
    PlayEffects(_sName, &_pitch);
  }
}

AudioSource* SoundManager::GetEmptySoundEffectSource() const {
  float best = 0;
  AudioSource* chosen = sEffectSource_.empty() ? nullptr : sEffectSource_.front().get();
  for (const auto& weak : sEffectSource_) {
    AudioSource* s = weak.get();
    if (!s) continue;
    if (!s->isPlaying()) return s;
    // Progress is a fraction of the clip, not seconds: 0.5 s into a 2 s clip gives 0.25 and 0.9 s
    // into a 1 s clip gives 0.9, so the second source is taken.
    const float progress = s->time() / s->clipLength();
    if (progress > best && !s->loop()) {
      best = progress;
      chosen = s;
    }
  }
  return chosen;
}

void SoundManager::PlayEffects(SoundName name, const float* pitch) {
  for (const SoundResource& r : soundResources) {
    // The loop goes on after a match, so two records with the same id both start. The first keeps
    // its source busy, and the second takes another one while an idle source is left.
    if (r.sName != name) continue;
    AudioSource* s = GetEmptySoundEffectSource();
    if (!s) return;
    s->set_clip(r.audio);
    s->set_pitch(pitch ? *pitch : r.pitch);
    s->set_volume(r.volume);
    s->Play();
    if (s->isPlaying()) Emit(name, SoundType::EFFECT);
  }
}

const SoundManager::SoundResource* SoundManager::FindBGMResource(SoundName name) const {
  for (const SoundResource& r : soundResources)
    if (r.sType == SoundType::BGM && r.sName == name) return &r;
  return nullptr;
}

void SoundManager::PlayBGM(SoundName name) {
  // Compares with the last music record accepted here, not with what the source is doing.
  if (curBGMResource_ && curBGMResource_->sName == name) return;
  const SoundResource* r = FindBGMResource(name);
  AudioSource* s = sBGMSource_.get();
  if (!r || !s) return;
  // Stored as a copy, so later changes to soundResources cannot leave it dangling. It is set only
  // after record and source are found; a failed request leaves the current music as it was.
  curBGMResource_ = *r;
  s->set_clip(r->audio);
  s->set_pitch(r->pitch);
  s->set_volume(r->volume);
  s->set_loop(r->isLoop);
  s->Play();
  if (s->isPlaying()) Emit(name, SoundType::BGM);
}

// Unlike PlayBGM it has no check for the same id, so Play is called even for the current music.
void SoundManager::RestartBGMWithPitchForm(SoundName name) {
  const SoundResource* r = FindBGMResource(name);
  AudioSource* s = sBGMSource_.get();
  if (!r || !s) return;
  s->set_clip(r->audio);
  s->set_pitch(r->pitch);
  s->set_volume(r->volume);
  s->Play();
  if (s->isPlaying()) Emit(name, SoundType::BGM);
}

void SoundManager::MuteBGM() {
  if (AudioSource* s = sBGMSource_.get()) s->set_mute(true);
}

void SoundManager::RestoreVolumeBGM() {
  if (AudioSource* s = sBGMSource_.get()) s->set_mute(false);
}

void SoundManager::MuteEffect() { SetEffectsMute(true); }

void SoundManager::RestoreVolumeEffect() { SetEffectsMute(false); }

void SoundManager::SetEffectsMute(bool mute) {
  for (const auto& weak : sEffectSource_)
    if (AudioSource* s = weak.get()) s->set_mute(mute);
}

void SoundManager::Emit(SoundName name, SoundType type) {
  // For Click played as an effect the line reads "Click EFFECT".
  traceLine_.assign(SoundNameText(name));
  traceLine_ += ' ';
  traceLine_ += SoundTypeName(type);
  app().trace().Emit("sound", traceLine_);
}

}  // namespace brisora
