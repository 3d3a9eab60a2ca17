#pragma once
// The tower game's music and effects on channels of its own, beside the app's sound service: one
// looping music channel with a smooth change between tracks, and three effect channels shared by
// all effects. Volumes live in stored settings ("volumeBGM", default 0.7; "volumeSFX", default 1).
// An effect takes the first idle channel, else the non-looping one furthest through its clip (a
// later channel wins only when strictly further), else channel 0. A smooth change fades the
// playing track out over 1 / ChangingSpeed seconds and then starts the new one at the stored volume.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/managers/EnumComparer.h"
#include "tower/core/managers/SoundIds.h"

namespace brisora {

class M_SoundManager : public L_Singletone<M_SoundManager> {
 public:
  using Clip = std::shared_ptr<const platform::audio::AudioClip>;
  struct SFXResource {
    SFX sfxType;
    Clip audio;
  };
  struct BGMResource {
    BGM bgmType;
    Clip audio;
  };
  static constexpr const char* kVolumeBGM = "volumeBGM";
  static constexpr const char* kVolumeSFX = "volumeSFX";

  int audioSourceCount = 3;
  std::vector<SFXResource> sfxResources;  // set in the scene
  std::vector<BGMResource> bgmResources;  // set in the scene
  float ChangingSpeed = 1;                // set in the scene
  std::unordered_map<SFX, Clip, SFXComparer, SFXComparer> SFXs;
  std::unordered_map<BGM, Clip, BGMComparer, BGMComparer> BGMs;
  platform::audio::AudioSource* BGMsource = nullptr;
  std::vector<platform::audio::AudioSource*> SFXsource;
  Clip changeClip;
  bool isChanging = false;
  float startTime = 0;

  void OnEnable() override;
  void Update() override;

  void PlaySFX(SFX audioType, float pitch = 1, bool loop = false);
  void StopSFX(SFX audioType);
  bool IsPlayingSFX(SFX audioType) const;
  void ChangeBGM(BGM audioType, bool isSmooth);
  void StopBGM();
  void ChangeBGMVolume(float volume);
  void ChangeSFXVolume(float volume);
  static bool IsOnBGM();
  static bool IsOnSFX();
  static float StoredBGMVolume();
  static float StoredSFXVolume();

 private:
  platform::audio::AudioSource* TakeChannel() const;
  static bool SameClip(const platform::audio::AudioSource& s, const Clip& clip);
  void SwitchMusic();

  bool built_ = false;
};

}  // namespace brisora
