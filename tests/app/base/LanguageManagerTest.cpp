/*
 * Checks how the device language becomes the game's language, how texts are looked up with their
 * fallbacks, and how a change of language is stored and announced. The lookup and listener tests
 * call Start to boot an App on the fixture folder; the first-start test builds a new App for each
 * device language instead.
 */
#include <gtest/gtest.h>

#include "app/base/LanguageManager.h"
#include "app/base/TextDataContainer.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"

using namespace brisora;
using platform::data::Settings;

namespace {

struct LanguageTest : ::testing::Test {
  platform::Harness h;
  platform::App* app = nullptr;
  std::unique_ptr<platform::App::Scope> scope;

  // Separate from the fixture's construction because the language has to be in the config before
  // the App is added.
  void Start(const std::string& deviceLanguage) {
    platform::AppConfig cfg;
    cfg.language = deviceLanguage;
    cfg.resourceDir = std::filesystem::path(BRISORA_TEST_DIR) / "fixtures";
    app = &h.AddApp(cfg);
    scope = std::make_unique<platform::App::Scope>(*app);
  }
};

}  // namespace

TEST_F(LanguageTest, FirstStartStoresTheDeviceNumberAndMapsIt) {
  struct Case {
    const char* device;
    int stored;
    LanguageType language;
  };
  for (Case c : {Case{"fr_FR", 14, LanguageType::english}, Case{"ko_KR", 23, LanguageType::korean},
                 Case{"ja", 22, LanguageType::japanese}}) {
    // A fresh App for each device, so no number stored by an earlier case is found.
    platform::Harness hh;
    platform::AppConfig cfg;
    cfg.language = c.device;
    platform::App& a = hh.AddApp(cfg);
    platform::App::Scope s(a);
    // Language() has to run first, as it is what stores the number. The raw device number is kept,
    // not the mapped language: fr_FR stores 14 although it maps to English. A -1 below would mean
    // nothing was stored.
    EXPECT_EQ(LanguageManager::Language(), c.language) << c.device;
    EXPECT_EQ(Settings::Instance().GetInt(LanguageManager::kSettingKey, -1), c.stored) << c.device;
  }
  for (int n : {6, 10, 42, 99}) EXPECT_EQ(LanguageManager::FromDeviceNumber(n), LanguageType::english);
  EXPECT_EQ(LanguageManager::FromDeviceNumber(40), LanguageType::chinese_simplified);
  EXPECT_EQ(LanguageManager::FromDeviceNumber(41), LanguageType::chinese_traditional);
}

TEST_F(LanguageTest, LookupFallBacksAndFirstRowWins) {
  Start("ko_KR");
  EXPECT_EQ(LanguageManager::TranslateLanguage("word_ok"), "확인");
  // The manager falls back to the English text when the Korean one is missing, while the container
  // reports the gap as no value. A text that is present but empty gets no such fallback: it gives
  // an empty string or the caller's default.
  EXPECT_EQ(LanguageManager::TranslateLanguage("only_english"), "English only");
  EXPECT_FALSE(TextDataContainer::GetText("only_english").has_value());
  EXPECT_EQ(LanguageManager::TranslateLanguage("empty_korean"), "");
  EXPECT_EQ(LanguageManager::TranslateLanguage("empty_korean", "dflt"), "dflt");
  EXPECT_EQ(LanguageManager::TranslateLanguage("missing"), "");
  EXPECT_EQ(LanguageManager::TranslateLanguage("WORD_OK"), "");

  int calls = 0;
  auto sub = LanguageManager::changedLanguageCallback().Subscribe([&] { ++calls; });
  LanguageManager::OnChangedLanguage(LanguageType::korean);  // already active: nothing
  EXPECT_EQ(calls, 0);
  LanguageManager::OnChangedLanguage(LanguageType::english);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Settings::Instance().GetInt(LanguageManager::kSettingKey), 10);
  // The same missing key gave an empty string in Korean; in English it gives the key with a
  // marker.
  EXPECT_EQ(LanguageManager::TranslateLanguage("missing"), "missing_NOT_FOUND");
  EXPECT_EQ(LanguageManager::TranslateLanguage("word_ok"), "OK");
  EXPECT_EQ(LanguageManager::GetLanguageCode(), "english");
  LanguageManager::OnChangedLanguage(LanguageType::chinese_traditional);
  EXPECT_EQ(LanguageManager::GetLanguageCode(), "chinese");
}

TEST_F(LanguageTest, ListenersRunInSubscribeOrder) {
  Start("en");
  std::vector<int> order;
  auto a = LanguageManager::changedLanguageCallback().Subscribe([&] { order.push_back(1); });
  auto b = LanguageManager::changedLanguageCallback().Subscribe([&] { order.push_back(2); });
  LanguageManager::OnChangedLanguage(LanguageType::spanish);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
