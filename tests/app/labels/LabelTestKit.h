/*
 * Gives label tests a throwaway resource folder and an app running on it in a chosen language. The
 * order in the constructor matters: the folder is filled before the app receives it, and the scope
 * makes the app current before the language is written to its settings.
 */
#pragma once
// A headless App whose resources hold the real font folder and a small language table.

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/base/LanguageManager.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"

namespace brisora {

class LabelTestKit {
 public:
  explicit LabelTestKit(LanguageType language) {
    namespace fs = std::filesystem;
    const fs::path res = h_.NewTempDir();
    const fs::path real = platform::AppConfig::DefaultResourceDir();
    for (const char* folder : {"Font", "Atlas"})
      fs::copy(real / folder, res / folder, fs::copy_options::recursive);
    fs::create_directories(res / "Text");
    std::ofstream(res / "Text" / "TextData.json")
        << R"({"data":[{"key":"hello","korean":"안녕","english":"Hello"},)"
        << R"({"key":"bye","korean":"잘 가","english":"Bye"}]})";
    platform::AppConfig config;
    config.resourceDir = res;
    app_ = &h_.AddApp(config);
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    platform::data::Settings::Instance().SetInt(LanguageManager::kSettingKey, LanguageManager::ToDeviceNumber(language));
  }

  platform::Harness& harness() { return h_; }
  platform::App& app() { return *app_; }

 private:
  platform::Harness h_;
  platform::App* app_;
  // Declared last so that it is destroyed first, while the harness still holds the app it refers
  // to.
  std::unique_ptr<platform::App::Scope> scope_;
};

}  // namespace brisora
