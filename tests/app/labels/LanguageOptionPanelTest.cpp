/*
 * Taps rows of the language list like a user and checks the active language, the label text and
 * the sprite that marks the current row. LanguageListScreen builds the list and the label on a
 * canvas and connects them: a tap reaches onSetLanguage, which closes the list, changes the
 * language and updates the label. The tests then reopen the list, choose the language already
 * active, or start in a language that has no row.
 */
#include "app/labels/LanguageOptionPanel.h"
#include "app/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "LabelTestKit.h"
#include "platform/audio/AudioClip.h"
#include "app/labels/LanguageListCanvas.h"
#include "app/labels/LanguagePanel.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/common/Finger.h"

namespace brisora {
namespace {

// The settings screen around the list: its language setter, as the list's owner connects it.
class LanguageListScreen {
 public:
  explicit LanguageListScreen(LanguageType language, std::vector<LanguageRow> rows = DefaultLanguageRows())
      : kit(language) {
    auto* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::CanvasScaler>();
    auto& atlas = platform::render::AtlasLibrary::Current();
    current = atlas.GetSprite("Sample", "btn_yellow");
    other = atlas.GetSprite("Sample", "panel_white");
    label = BuildLanguagePanel(canvas);
    list = BuildLanguageOptionPanel(canvas, {current, other}, rows);
    list->InitPanel();
    list->onSetLanguage = [this](LanguageType type, const std::string& text) {
      list->OnClickedClosePanel();
      LanguageManager::OnChangedLanguage(type);
      label->SetLanguage(text);
      ++choices;
    };
    label->SetLanguage(list->GetLanguageText(LanguageManager::Language()));
    kit.harness().Step();
  }

  void TapRow(const char* name) {
    kit.harness().Step();  // the shown list lays out its rows
    // A fatal assertion returns from this function alone, so a missed tap is reported here while
    // the calling test goes on.
    ASSERT_TRUE(finger.Tap(list->gameObject()->FindChild(name))) << name;
  }

  const std::shared_ptr<platform::render::Sprite>& RowSprite(const char* name) {
    return list->gameObject()->FindChild(name)->GetComponent<platform::ui::Image>()->sprite();
  }

  // The kit has to stay the first member: the finger is initialised from it, and the objects built
  // in the constructor need its app to be current.
  LabelTestKit kit;
  testkit::Finger finger{kit.harness(), kit.app()};
  std::shared_ptr<platform::render::Sprite> current, other;
  LanguagePanel* label;
  LanguageOptionPanel* list;
  int choices = 0;
};

TEST(LanguageList, ChoosingARowClosesTheListAndChangesTheLanguage) {
  LanguageListScreen screen(LanguageType::korean);
  EXPECT_FALSE(screen.list->gameObject()->activeSelf()) << "hidden when set up";
  EXPECT_EQ(screen.list->languageOptions.size(), 10u);
  EXPECT_EQ(screen.label->languageText->text(), "한국어");

  SoundManager::SoundResource click;
  click.sName = SoundName::Click;
  // A tenth of a second of silence is enough, since the test looks for the trace entry and not for
  // audible sound. The lambda below can use this constant without capturing it because it is a
  // const integer with a constant initialiser.
  const int64_t frames = platform::audio::AudioClip::kRate / 10;
  click.audio = std::make_shared<const platform::audio::AudioClip>("Click", 1, frames,
                                                                   [] { return std::vector<int16_t>(frames); });
  platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>()->soundResources = {click};
  screen.list->OpenOptionPanel();
  EXPECT_EQ(screen.RowSprite("korean"), screen.current);
  EXPECT_EQ(screen.RowSprite("japanese"), screen.other);
  screen.TapRow("english");
  EXPECT_FALSE(screen.list->gameObject()->activeSelf());
  EXPECT_TRUE(screen.kit.app().trace().Has("sound Click EFFECT")) << "closing the list clicks";
  EXPECT_EQ(LanguageManager::Language(), LanguageType::english);
  EXPECT_EQ(screen.label->languageText->text(), "English");

  screen.list->OpenOptionPanel();
  // The marks must follow the language chosen since the list was last open, so the old row has to
  // lose its sprite as well as the new one gain it.
  EXPECT_EQ(screen.RowSprite("english"), screen.current);
  EXPECT_EQ(screen.RowSprite("korean"), screen.other);

  if (const char* png = std::getenv("BRISORA_LANGUAGE_PNG")) {
    auto& renderer = platform::render::Renderer::Create(screen.kit.app(), {.width = 540, .height = 960});
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    screen.kit.harness().Step();
    ASSERT_TRUE(renderer.Screenshot(png).ok());
  }
}

TEST(LanguageList, ChoosingTheActiveLanguageOnlyClosesTheList) {
  LanguageListScreen screen(LanguageType::spanish);
  int changes = 0;
  auto sub = LanguageManager::changedLanguageCallback().Subscribe([&] { ++changes; });
  screen.list->OpenOptionPanel();
  screen.TapRow("spanish");
  // The count of 1 proves that the tap arrived; without it, zero change notifications below could
  // simply mean that nothing was pressed.
  EXPECT_EQ(screen.choices, 1);
  EXPECT_FALSE(screen.list->gameObject()->activeSelf());
  EXPECT_EQ(screen.label->languageText->text(), "Español");
  EXPECT_EQ(changes, 0);
}

TEST(LanguageList, ALanguageWithoutARowShowsEnglish) {
  LanguageListScreen screen(LanguageType::russian, {{LanguageType::korean, "한국어"}, {LanguageType::english, "English"}});
  // The fallback is lower-case and so differs from the "English" of the row passed in: it does not
  // come from the row list.
  EXPECT_EQ(screen.label->languageText->text(), "english");
}

}  // namespace
}  // namespace brisora
