#pragma once
// The app's music and sound effects. One registered instance plays sounds chosen by id from its
// resource list: as effects on a pool of five players, or as music on one player that keeps
// playing when the same music is asked for again. The stored mute switches are applied as soon
// as the service is made.

#include <memory>
#include <optional>
#include <vector>

#include "app/sound/SoundName.h"
#include "app/sound/SoundType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class SoundManager : public platform::Behaviour<SoundManager> {
 public:
  // One sound asset and its settings. Several records may carry the same id; list order decides
  // which music record wins and the order in which layered effects start.
  struct SoundResource {
    SoundName sName = SoundName::Click;
    SoundType sType = SoundType::EFFECT;
    std::shared_ptr<const platform::audio::AudioClip> audio;
    float volume = 0.5f;
    float pitch = 1;
    bool playOnAwake = false;  // kept with the record, not read
    bool isLoop = false;       // for music: whether it repeats
    bool overlapPlay = false;  // kept with the record, not read
  };

  static SoundManager* Instance();
  // The records of the App's sound list whose names are sound ids, in list order; looping
  // entries are music.
  static std::vector<SoundResource> ResourcesFromSoundList();

  SoundManager() = default;
  SoundManager(const SoundManager& o);  // the resource list, not the players

  std::vector<SoundResource> soundResources;  // set in the scene
  int audioEffectSourceCount = 5;

  void PlaySound(SoundName _sName, SoundType type);
  void PlaySound(SoundName _sName, SoundType type, float _pitch);
  void MuteBGM();
  void RestoreVolumeBGM();
  void MuteEffect();
  void RestoreVolumeEffect();
  void StopSound(std::string_view _sName) {}
  // The idle player first, else the non-looping one furthest through its clip (the earlier on a
  // tie), else the first; null without players.
  platform::audio::AudioSource* GetEmptySoundEffectSource() const;

  const std::optional<SoundResource>& curBGMResource() const { return curBGMResource_; }
  platform::audio::AudioSource* sBGMSource() const { return sBGMSource_.get(); }
  const std::vector<platform::Weak<platform::audio::AudioSource>>& sEffectSource() const { return sEffectSource_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayEffects(SoundName name, const float* pitch);
  void PlayBGM(SoundName name);
  void RestartBGMWithPitchForm(SoundName name);
  const SoundResource* FindBGMResource(SoundName name) const;
  void SetEffectsMute(bool mute);
  void Emit(SoundName name, SoundType type);

  std::vector<platform::Weak<platform::audio::AudioSource>> sEffectSource_;
  platform::Weak<platform::audio::AudioSource> sBGMSource_;
  std::optional<SoundResource> curBGMResource_;
  std::string traceLine_;  // kept: a sound's trace line is built without touching the heap
};

}  // namespace brisora
