/*
 * Keeps the current language in memory, in step with a stored device-language number, and turns
 * text keys into words through TextDataContainer. Language() loads the setting on first use, and
 * the table lookups call it, so callers need no set-up. A change marks the text table for
 * reloading, saves the new number and then tells the listeners.
 */
#include "app/base/LanguageManager.h"

#include "app/base/DeviceLanguage.h"
#include "app/base/TextDataContainer.h"
#include "platform/core/App.h"
#include "platform/data/Settings.h"

namespace brisora {

namespace {

struct DeviceMapping {
  int number;
  LanguageType type;
};
// Searched in both directions, so each number and each language may appear once. English is left
// out because it is the fallback both ways.
constexpr DeviceMapping kMappings[] = {
    {23, LanguageType::korean},     {28, LanguageType::portuguese}, {41, LanguageType::chinese_traditional},
    {40, LanguageType::chinese_simplified}, {22, LanguageType::japanese}, {30, LanguageType::russian},
    {39, LanguageType::vietnamese}, {34, LanguageType::spanish},    {20, LanguageType::indonesian},
};

}  // namespace

LanguageManager& LanguageManager::Instance() {
  return platform::App::Current().services().GetOrCreate<LanguageManager>();
}

// For example 23 gives korean, while 10 and 42 are not listed and give english.
LanguageType LanguageManager::FromDeviceNumber(int number) {
  for (const auto& m : kMappings)
    if (m.number == number) return m.type;
  return LanguageType::english;
}

int LanguageManager::ToDeviceNumber(LanguageType type) {
  for (const auto& m : kMappings)
    if (m.type == type) return m.number;
  return kDeviceEnglish;
}

void LanguageManager::ReadStoredLanguage() {
  initLanguage_ = true;
  auto& settings = platform::data::Settings::Instance();
  int number = settings.GetInt(kSettingKey, -1);
  // -1 means nothing is stored yet. The raw device number is saved, not the language, so an
  // unlisted number stays stored and is read as English each time.
  if (number == -1) {
    number = DeviceLanguage::Number();
    settings.SetInt(kSettingKey, number);
    settings.Save();
  }
  language_ = FromDeviceNumber(number);
}

LanguageType LanguageManager::Language() {
  LanguageManager& self = Instance();
  if (!self.initLanguage_) self.ReadStoredLanguage();
  return self.language_;
}

std::string LanguageManager::TranslateLanguage(std::string_view key) {
  // Only an absent field falls through to English; an empty text is returned as it is.
  if (std::optional<std::string> t = TextDataContainer::GetText(key)) return std::move(*t);
  return TextDataContainer::GetEnglish(key).value_or(std::string());
}

// A missing key in English comes back as "<key>_NOT_FOUND", which is not empty, so def is not used
// then.
std::string LanguageManager::TranslateLanguage(std::string_view key, std::string_view def) {
  std::optional<std::string> t = TextDataContainer::GetText(key);
  if (!t || t->empty()) return std::string(def);
  return std::move(*t);
}

std::string LanguageManager::GetLanguageCode() {
  const LanguageType t = Instance().language_;
  if (t == LanguageType::chinese_traditional || t == LanguageType::chinese_simplified) return "chinese";
  return std::string(LanguageColumnName(t));
}

void LanguageManager::OnChangedLanguage(LanguageType type) {
  LanguageManager& self = Instance();
  // Language() also loads the stored setting if needed, so the comparison is with the player's
  // real choice.
  if (type == Language()) return;
  TextDataContainer::Invalidate();
  platform::App& app = platform::App::Current();
  if (app.scenes().Has("Lobby")) app.scenes().LoadScene("Lobby");
  self.language_ = type;
  auto& settings = platform::data::Settings::Instance();
  settings.SetInt(kSettingKey, ToDeviceNumber(type));
  settings.Save();
  self.changed_.Invoke();
}

}  // namespace brisora
