#pragma once
// The two stored mute switches of the sound service ("BGM_MUTE_STATE", "EFFECT_MUTE_STATE";
// missing means not muted). The service applies them when it is made, so a muted player hears
// nothing from the first sound of a run on; the settings toggles store a new value at once and
// then mute or restore the registered service.

namespace brisora {

class SoundManager;

class SoundMuteSettings {
 public:
  static constexpr const char* BGM_MUTE_STATE = "BGM_MUTE_STATE";
  static constexpr const char* EFFECT_MUTE_STATE = "EFFECT_MUTE_STATE";

  static bool IsBGMMuted();
  static bool IsEffectMuted();
  // Mutes what is stored as muted; leaves the rest as it is.
  static void ApplyStored(SoundManager& sound);
  static void SaveBGMMute(bool muted);
  static void SaveEffectMute(bool muted);
};

}  // namespace brisora
