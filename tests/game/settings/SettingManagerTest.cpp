/*
 * Drives the settings panel with simulated taps and checks the stored mutes, the audio sources,
 * the clipboard, the language list and the drawn pixels. Each test gets its own harness and calls
 * Build() itself, so it can store a setting or register a scene before the panel exists. The
 * manager then opens the panel, a few frames are stepped to bring it up to date, and the finger
 * taps objects by name.
 */
#include <gtest/gtest.h>

#include "app/overlay/DataProcessingCanvas.h"
#include "app/popup/PopUpCanvas.h"
#include "game/settings/SettingCanvas.h"
#include "game/settings/SettingManager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundMuteSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/common/TempDir.h"
#include "app/widgets/UiPalette.h"
#include "tests/common/ScreenPicture.h"

using namespace brisora;
using platform::GameObject;

namespace {

struct SettingScreen : ::testing::Test {
  // The order of these members matters: the app comes from the harness, and the scope and the
  // finger are built on the app, so they are destroyed before it.
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  testkit::Finger finger{h, app, 3};
  SoundManager* sound = nullptr;
  SettingManager* manager = nullptr;

  // Call it once, after anything that must already be stored at start. The sound manager and its
  // effect source are made before the panel, so a stored effect mute has a source to act on.
  void Build() {
    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->soundResources = SoundManager::ResourcesFromSoundList();
    sound->PlaySound(SoundName::Click, SoundType::EFFECT);  // makes an effect source
    BuildPopUpCanvas(nullptr);
    BuildDataProcessingCanvas(nullptr);
    manager = BuildSettingPanel(nullptr);
    h.Step(2);
  }
  void Tap(const char* name) { ASSERT_TRUE(finger.Tap(name, 0)); }
  // A name that is not found counts as not shown, so false covers both a missing and a hidden
  // object.
  bool Shown(const char* name) {
    GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  // Build() plays a click of its own, so compare with a count taken just before the tap, not with
  // zero.
  size_t Clicks() const { return app.trace().Matching("sound Click").size(); }
};

}  // namespace

TEST_F(SettingScreen, MusicToggleStoresEachPressAndMutesThenRestores) {
  Build();
  ASSERT_TRUE(sound->sBGMSource());
  manager->OpenSetting();
  h.Step(1);
  EXPECT_TRUE(Shown("imgOn"));
  // The music starts unmuted: the first press must store true, the second false.
  const bool expected[] = {true, false};
  for (bool muted : expected) {
    const size_t clicks = Clicks();
    Tap("btnBGM");
    EXPECT_EQ(SoundMuteSettings::IsBGMMuted(), muted);
    EXPECT_EQ(sound->sBGMSource()->mute(), muted);
    // Both sound buttons have a child called imgOff, so the search starts at the button.
    EXPECT_EQ(app.Find("btnBGM")->FindChild("imgOff")->activeSelf(), muted);
    EXPECT_EQ(Clicks(), clicks + 1);
  }
}

TEST_F(SettingScreen, StoredEffectMuteAppliesAtStartBeforeThePanelOpens) {
  // Stored before Build(), because the test is about what the start reads.
  SoundMuteSettings::SaveEffectMute(true);
  Build();
  EXPECT_FALSE(Shown("settingPanel"));
  EXPECT_TRUE(manager->isMuteEffect);
  EXPECT_FALSE(manager->isMuteBGM);
  // The loop below would pass on an empty list without checking a source.
  ASSERT_FALSE(sound->sEffectSource().empty());
  for (const auto& src : sound->sEffectSource()) EXPECT_TRUE(src->mute());
  EXPECT_FALSE(sound->sBGMSource()->mute());
  manager->OpenSetting();
  h.Step(1);
  EXPECT_TRUE(app.Find("btnEffect")->FindChild("imgOff")->activeSelf());
  EXPECT_FALSE(app.Find("btnBGM")->FindChild("imgOff")->activeSelf());
}

TEST_F(SettingScreen, UserIdTapCopiesTheLabelAndShowsTheToast) {
  Build();
  manager->OpenSetting();
  manager->SetUserId("guest-1234");
  h.Step(4);
  Tap("btnUserId");
  EXPECT_EQ(platform::device::Device::Instance().clipboard(), "guest-1234");
  EXPECT_TRUE(Shown("ToastPopUp"));
}

TEST_F(SettingScreen, ChoosingTheCurrentLanguageClosesTheListWithoutReload) {
  int lobbyLoads = 0;
  // Registered before Build() so that a load of the lobby would be counted.
  app.scenes().Register("Lobby", [&](platform::Scene&) { ++lobbyLoads; });
  Build();
  manager->OpenSetting();
  h.Step(1);
  Tap("btnLanguage");
  EXPECT_TRUE(Shown("languageOptionPanel"));
  Tap("english");
  h.Step(2);
  EXPECT_FALSE(Shown("languageOptionPanel"));
  EXPECT_EQ(app.Find("languageText")->GetComponent<platform::ui::Label>()->text(), "English");
  EXPECT_EQ(lobbyLoads, 0);
}

TEST_F(SettingScreen, CreditsAndCloseHideWhatTheyOpened) {
  Build();
  manager->OpenSetting();
  h.Step(1);
  Tap("btnCredit");
  EXPECT_TRUE(Shown("creditPanel"));
  Tap("btnCloseCredit");
  EXPECT_FALSE(Shown("creditPanel"));
  Tap("btnClose");
  EXPECT_FALSE(Shown("settingPanel"));
  EXPECT_FALSE(Shown("joinPlayServerBtn"));  // no signed-in guest here
}

// $BRISORA_SETTINGS_PNG keeps the picture of the open panel.
TEST_F(SettingScreen, OpenPanelDrawsHeadless) {
  auto& renderer = platform::render::Renderer::Of(app);
  Build();
  manager->OpenSetting();
  manager->SetUserId("guest-1234");
  h.Step(4);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("settings.png", "BRISORA_SETTINGS_PNG"), shot));
  EXPECT_TRUE(shot.Is({100, 1680}, UiPalette::kPanelSettings)) << "the panel";
  EXPECT_TRUE(shot.Is({250, 1262}, UiPalette::kButton)) << "the music row";
  EXPECT_TRUE(shot.Is({810, 1262}, UiPalette::kSoundOn)) << "music is on";
  EXPECT_TRUE(shot.Is({715, 338}, UiPalette::kButtonClose)) << "the close button, right of its icon";
  // Same height as the point above, 310 to its left: the button's colour here would mean that the
  // icon is not drawn.
  EXPECT_FALSE(shot.Is({405, 338}, UiPalette::kButtonClose)) << "its icon";
  EXPECT_TRUE(shot.HasMarks({540, 1436}, {300, 50})) << "the user id is written";
}
