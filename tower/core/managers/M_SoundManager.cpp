/*
 * Plays music on one looping source and effects on a small pool, all created in OnEnable along
 * with the maps from id to clip. Ids without a clip are ignored. Volumes go through the stored
 * settings, which the fade also reads. A smooth music change only records the clip and the start
 * time; Update then does the fade frame by frame and switches at its end.
 */
#include "tower/core/managers/M_SoundManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"

namespace brisora {

namespace {

float StoredVolume(const char* key, float absent) {
  const auto& settings = platform::data::Settings::Instance();
  // Checking for the key keeps a stored 0, meaning muted, apart from a volume that was never
  // stored.
  return settings.HasKey(key) ? settings.GetFloat(key, absent) : absent;
}

void StoreVolume(const char* key, float volume) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetFloat(key, volume);
  settings.Save();
}

}  // namespace

float M_SoundManager::StoredBGMVolume() { return StoredVolume(kVolumeBGM, VarList::bgmVolume); }
float M_SoundManager::StoredSFXVolume() { return StoredVolume(kVolumeSFX, 1.0f); }
bool M_SoundManager::IsOnBGM() { return StoredBGMVolume() > 0; }
bool M_SoundManager::IsOnSFX() { return StoredSFXVolume() > 0; }

void M_SoundManager::OnEnable() {
  // OnEnable runs again whenever the component is re-enabled; without the flag each time would add
  // another set of sources.
  if (built_) return;
  built_ = true;
  // try_emplace keeps the first clip when an id is listed twice.
  for (const SFXResource& r : sfxResources) SFXs.try_emplace(r.sfxType, r.audio);
  for (const BGMResource& r : bgmResources) BGMs.try_emplace(r.bgmType, r.audio);
  BGMsource = gameObject()->AddComponent<platform::audio::AudioSource>();
  BGMsource->set_playOnAwake(false);
  BGMsource->set_loop(true);
  BGMsource->set_volume(StoredBGMVolume());
  const float sfxVolume = StoredSFXVolume();
  for (int i = 0; i < audioSourceCount; ++i) {
    auto* source = gameObject()->AddComponent<platform::audio::AudioSource>();
    source->set_playOnAwake(false);
    source->set_volume(sfxVolume);
    SFXsource.push_back(source);
  }
}

void M_SoundManager::PlaySFX(SFX audioType, float pitch, bool loop) {
  auto it = SFXs.find(audioType);
  if (it == SFXs.end() || !it->second) return;
  platform::audio::AudioSource* channel = TakeChannel();
  if (!channel) return;
  channel->set_pitch(pitch);
  channel->set_loop(loop);
  channel->set_clip(it->second);
  channel->Play();
}

platform::audio::AudioSource* M_SoundManager::TakeChannel() const {
  if (SFXsource.empty()) return nullptr;
  for (auto* s : SFXsource)
    if (!s->isPlaying()) return s;
  // All channels are busy here. At 0.5 s of 2 s (0.25) and 3 s of 4 s (0.75), the second is cut
  // off, having the least left to lose as a share of its clip.
  platform::audio::AudioSource* best = nullptr;
  float bestFraction = 0;
  for (auto* s : SFXsource) {
    // Looping effects have no end to be near, and a zero length would divide by zero.
    if (s->loop() || s->clipLength() <= 0) continue;
    const float fraction = s->time() / s->clipLength();
    if (fraction > bestFraction) {
      bestFraction = fraction;
      best = s;
    }
  }
  return best ? best : SFXsource.front();
}

// Clips match by name, so two ids whose clips share a name are stopped and reported together.
// `clip` must not be null; callers check that first.
bool M_SoundManager::SameClip(const platform::audio::AudioSource& s, const Clip& clip) {
  return s.clip() && s.clip()->name() == clip->name();
}

void M_SoundManager::StopSFX(SFX audioType) {
  auto it = SFXs.find(audioType);
  if (it == SFXs.end() || !it->second) return;
  for (auto* s : SFXsource)
    if (SameClip(*s, it->second)) s->Stop();
}

bool M_SoundManager::IsPlayingSFX(SFX audioType) const {
  auto it = SFXs.find(audioType);
  if (it == SFXs.end() || !it->second) return false;
  return std::any_of(SFXsource.begin(), SFXsource.end(),
                     [&](const auto* s) { return s->isPlaying() && SameClip(*s, it->second); });
}

void M_SoundManager::ChangeBGM(BGM audioType, bool isSmooth) {
  auto it = BGMs.find(audioType);
  if (it == BGMs.end() || !it->second || !BGMsource) return;
  changeClip = it->second;
  if (!isSmooth) {
    SwitchMusic();
    return;
  }
  // Another smooth change during a fade replaces the waiting clip and restarts the timing.
  startTime = platform::Time::time();
  isChanging = true;
}

void M_SoundManager::Update() {
  if (!isChanging || !BGMsource) return;
  // With ChangingSpeed 2 and a stored volume of 0.7, 0.25 s gives t = 0.5 and volume 0.35; the
  // switch comes just after 0.5 s.
  const float t = (platform::Time::time() - startTime) * ChangingSpeed;
  // Read every frame, so a volume changed during the fade takes effect.
  const float stored = StoredBGMVolume();
  BGMsource->set_volume(stored * (1 - std::clamp(t, 0.0f, 1.0f)));
  if (t <= 1) return;
  isChanging = false;
  // The fade has reached 0, so without this the new track would play silently.
  BGMsource->set_volume(stored);
  SwitchMusic();
}

void M_SoundManager::SwitchMusic() {
  BGMsource->set_clip(changeClip);
  BGMsource->Play();
}

void M_SoundManager::StopBGM() {
  if (BGMsource) BGMsource->Stop();
}

void M_SoundManager::ChangeBGMVolume(float volume) {
  StoreVolume(kVolumeBGM, volume);
  if (BGMsource) BGMsource->set_volume(volume);
}

void M_SoundManager::ChangeSFXVolume(float volume) {
  StoreVolume(kVolumeSFX, volume);
  for (auto* s : SFXsource) s->set_volume(volume);
}

}  // namespace brisora
