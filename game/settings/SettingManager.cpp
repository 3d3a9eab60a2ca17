/*
 * Owns the mute flags and leads from the settings panel to its sub-panels. Awake prepares the
 * panels and hooks up the language choice; Start then shows the current language and applies the
 * stored mutes. Each mute tap flips a flag, stores it and passes it to the sound manager, and
 * SettingPanel reads the flags back for its pictures.
 */
#include "game/settings/SettingManager.h"

#include "app/base/LanguageManager.h"
#include "app/labels/LanguageOptionPanel.h"
#include "app/labels/LanguagePanel.h"
#include "game/settings/CreditPanel.h"
#include "game/settings/SettingClick.h"
#include "game/settings/SettingPanel.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundMuteSettings.h"
#include "platform/core/App.h"

namespace brisora {

SettingManager* SettingManager::Instance() {
  return platform::App::CurrentSingleton<SettingManager>();
}

void SettingManager::Awake() {
  // A later manager leaves the first one's claim alone.
  if (!app().services().Singleton<SettingManager>()) app().services().ClaimSingleton(this);
  if (SettingPanel* p = settingPanel.get()) p->InitSettingPanel();
  if (LanguageOptionPanel* l = languageOptionPanel.get()) {
    l->InitPanel();
    platform::Weak<SettingManager> self(this);
    l->onSetLanguage = [self](LanguageType type, const std::string& text) {
      if (SettingManager* m = self.get()) m->SetLanguage(type, text);
    };
  }
  if (CreditPanel* c = creditPanel.get()) c->InitPanel();
}

void SettingManager::Start() {
  if (languagePanel && languageOptionPanel)
    languagePanel->SetLanguage(languageOptionPanel->GetLanguageText(LanguageManager::Language()));
  // Read before the check for a SoundManager, so the panel's pictures match the stored state even
  // without sound.
  isMuteBGM = SoundMuteSettings::IsBGMMuted();
  isMuteEffect = SoundMuteSettings::IsEffectMuted();
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (isMuteBGM) sound->MuteBGM();
  if (isMuteEffect) sound->MuteEffect();
}

void SettingManager::OnDestroy() {
  // Only the manager that holds the claim gives it up, so destroying a second one leaves
  // Instance() working.
  if (app().services().Singleton<SettingManager>() == this) app().services().ReleaseSingleton(this);
}

void SettingManager::OpenSetting() {
  if (SettingPanel* p = settingPanel.get()) p->ActivePanel(true);
}

void SettingManager::SetUserId(const std::string& uId) {
  if (SettingPanel* p = settingPanel.get()) p->SetUserId(uId);
}

// From false, a tap makes the flag true, stores it and mutes; the next tap stores false and
// restores the volume. The choice is stored even when there is no SoundManager.
void SettingManager::ClickedMuteBGM() {
  PlaySettingClick();
  isMuteBGM = !isMuteBGM;
  SoundMuteSettings::SaveBGMMute(isMuteBGM);
  if (SoundManager* sound = SoundManager::Instance()) isMuteBGM ? sound->MuteBGM() : sound->RestoreVolumeBGM();
}

void SettingManager::ClickedMuteEffect() {
  // Requested before the flip, so the click is played under the old mute state.
  PlaySettingClick();
  isMuteEffect = !isMuteEffect;
  SoundMuteSettings::SaveEffectMute(isMuteEffect);
  if (SoundManager* sound = SoundManager::Instance())
    isMuteEffect ? sound->MuteEffect() : sound->RestoreVolumeEffect();
}

void SettingManager::ClickedLanguageOption() {
  PlaySettingClick();
  if (LanguageOptionPanel* l = languageOptionPanel.get()) l->OpenOptionPanel();
}

// Called by the language list with the chosen type and its display text. The list is closed first,
// and the button's label takes the text as given.
void SettingManager::SetLanguage(LanguageType type, const std::string& text) {
  if (LanguageOptionPanel* l = languageOptionPanel.get()) l->OnClickedClosePanel();
  LanguageManager::OnChangedLanguage(type);
  if (LanguagePanel* p = languagePanel.get()) p->SetLanguage(text);
}

void SettingManager::ClickedCredit() {
  PlaySettingClick();
  if (CreditPanel* c = creditPanel.get()) c->OpenCreditPanel();
}

}  // namespace brisora
