#pragma once
// The player's language: read once from the stored setting (the device language on the first
// start), looked up by key, changed from the settings screen. One per App.

#include <string>
#include <string_view>

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageType.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class LanguageManager : public platform::Service {
 public:
  static constexpr const char* kSettingKey = BrisoraSystemInfo::LANGUAGE_SETTING_KET;
  // Device-language numbers (the platform's numbering).
  static constexpr int kDeviceEnglish = 10;
  static constexpr int kDeviceUnknown = 42;

  static LanguageManager& Instance();

  // The current language; the first read takes it from the stored setting.
  static LanguageType Language();
  static bool initLanguage() { return Instance().initLanguage_; }
  // The text of `key` in the current language; a row without this language's field falls back to
  // English. A missing key gives "" (in English "<key>_NOT_FOUND").
  static std::string TranslateLanguage(std::string_view key);
  // No English fall-back: `def` when the text is empty or absent.
  static std::string TranslateLanguage(std::string_view key, std::string_view def);
  // "korean", "english", ..., "chinese" for both Chinese; does not read the stored setting.
  static std::string GetLanguageCode();
  static void OnChangedLanguage(LanguageType type);
  static platform::Event<>& changedLanguageCallback() { return Instance().changed_; }

  static LanguageType FromDeviceNumber(int number);
  static int ToDeviceNumber(LanguageType type);

 private:
  void ReadStoredLanguage();

  LanguageType language_ = LanguageType::korean;
  bool initLanguage_ = false;
  platform::Event<> changed_;
};

}  // namespace brisora
