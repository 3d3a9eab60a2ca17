/*
 * Keeps the music and effect mute flags in LocalDataLoader and carries them over to the sound
 * manager, each independently of the other. Saving writes the store first, so a choice is recorded
 * even when no manager is registered to act on it.
 */
#include "app/sound/SoundMuteSettings.h"

#include "app/sound/SoundManager.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

bool SoundMuteSettings::IsBGMMuted() { return LocalDataLoader::Instance().GetLocalBooleanData(BGM_MUTE_STATE); }

bool SoundMuteSettings::IsEffectMuted() {
  return LocalDataLoader::Instance().GetLocalBooleanData(EFFECT_MUTE_STATE);
}

// Works on the manager passed in, without looking up the registered one.
void SoundMuteSettings::ApplyStored(SoundManager& sound) {
  if (IsBGMMuted()) sound.MuteBGM();
  if (IsEffectMuted()) sound.MuteEffect();
}

void SoundMuteSettings::SaveBGMMute(bool muted) {
  LocalDataLoader::Instance().SaveLocalData(BGM_MUTE_STATE, muted);
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (muted) {
    sound->MuteBGM();
  } else {
    sound->RestoreVolumeBGM();
  }
}

void SoundMuteSettings::SaveEffectMute(bool muted) {
  LocalDataLoader::Instance().SaveLocalData(EFFECT_MUTE_STATE, muted);
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (muted) {
    sound->MuteEffect();
  } else {
    sound->RestoreVolumeEffect();
  }
}

}  // namespace brisora
