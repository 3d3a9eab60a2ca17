#pragma once
// The settings screen's controller: applies the stored mutes at start, toggles them, and leads to
// the language list and the credits. The first manager made in an App is the one Instance() gives.

#include <string>

#include "app/base/LanguageType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class SettingPanel;
class LanguageOptionPanel;
class LanguagePanel;
class CreditPanel;

class SettingManager : public platform::Behaviour<SettingManager> {
 public:
  static constexpr const char* EFFECT_MUTE_STATE = "EFFECT_MUTE_STATE";
  static constexpr const char* BGM_MUTE_STATE = "BGM_MUTE_STATE";

  platform::Weak<SettingPanel> settingPanel;
  platform::Weak<LanguageOptionPanel> languageOptionPanel;
  platform::Weak<LanguagePanel> languagePanel;
  platform::Weak<CreditPanel> creditPanel;
  bool isMuteBGM = false;
  bool isMuteEffect = false;

  static SettingManager* Instance();

  void OpenSetting();
  void SetUserId(const std::string& uId);
  void ClickedMuteBGM();
  void ClickedMuteEffect();
  void ClickedLanguageOption();
  void SetLanguage(LanguageType type, const std::string& text);
  void ClickedCredit();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace brisora
