#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/display/QualitySetter.h"
#include "app/widgets/UiPalette.h"
#include "game/startup/SceneMover.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/User.h"
#include "records/online/LocalDataLoader.h"
#include "records/shop/StorePrice.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "StartupTestKit.h"
#include "world/social/SocialHooks.h"

namespace brisora {
namespace {

struct StandIns : StartupKit {
  // Moves the player to `scene` as a screen's code does, and waits until it is there.
  ::testing::AssertionResult MoveTo(platform::App& app, const char* scene) {
    {
      platform::App::Scope s(app);
      SceneMover::MoveScene_S(scene);
    }
    if (h.RunUntil([&] { return InScene(app, scene); }, 10)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not in " << scene;
  }
  // The player has no first-run tutorial pending (in memory) and has seen this run's entry popups.
  static size_t Clicks(platform::App& app) { return app.trace().Matching("sound Click ").size(); }
  static std::string Text(platform::App& app, const char* path) {
    platform::GameObject* go = app.Find(path);
    auto* label = go ? go->GetComponentInChildren<platform::ui::Label>() : nullptr;
    return label ? label->text() : "<no label at " + std::string(path) + ">";
  }
  static int Step(platform::App& app) {
    platform::App::Scope s(app);
    return TutorialManager::GetTutorialStep();
  }

  // The object's rect lies wholly below the shown banner.
  static ::testing::AssertionResult BelowBanner(platform::App& app, const char* path) {
    return BelowBanner(app, app.Find(path), path);
  }
  static ::testing::AssertionResult BelowBanner(platform::App& app, platform::GameObject* go, const char* path) {
    platform::GameObject* banner = app.Find("bannerImage");
    if (!banner) return ::testing::AssertionFailure() << "no banner shown";
    if (!go) return ::testing::AssertionFailure() << "no active " << path;
    const platform::Rect b = banner->GetComponent<platform::ui::RectTransform>()->worldRect();
    const platform::Rect r = go->GetComponent<platform::ui::RectTransform>()->worldRect();
    if (r.y + r.height <= b.y + 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " reaches " << r.y + r.height << ", the banner starts at " << b.y;
  }
};

}  // namespace

// The banner goes up in the lobby and stays across scenes; each screen's top controls move below it
// and take taps there (the banner swallows the taps on its own area).
TEST_F(StandIns, TopControlsStayVisibleAndTappableBelowTheBanner) {
  platform::App& app = NewGuest();
  ASSERT_TRUE(SkipTutorial(app));
  h.Step(2);
  EXPECT_TRUE(BelowBanner(app, "SceneName"));
  EXPECT_TRUE(BelowBanner(app, "settingButton"));
  ASSERT_TRUE(Tap(app, "settingButton"));
  EXPECT_NE(app.Find("settingPanel"), nullptr) << "the tap opened the settings";
  ASSERT_TRUE(Tap(app, "btnClose"));

  ASSERT_TRUE(Tap(app, "customButton"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 10));
  h.Step(2);
  EXPECT_TRUE(BelowBanner(app, "CustomTopUI")) << "the whole bar, not only the buttons' centres";
  for (const char* button : {"noneSaveButton", "trashButton", "saveButton"}) {
    EXPECT_TRUE(BelowBanner(app, button));
    ASSERT_TRUE(Tap(app, button)) << button;
    EXPECT_NE(app.Find("ChoicePopup"), nullptr) << button << " asks its question";
    ASSERT_TRUE(Tap(app, "rightButton"));  // cancel
  }

  ASSERT_TRUE(MoveTo(app, "Lobby"));
  ASSERT_TRUE(Tap(app, "worldButton"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "World"); }, 1200));
  h.Step(2);
  EXPECT_TRUE(BelowBanner(app, "worldInfoPanel"));
  EXPECT_TRUE(BelowBanner(app, "btnLeaveWorld"));
}

// The tower's tutorial speaks from a bubble at the top of the screen while it points below: below
// the app's banner there, so its text can be read.
TEST_F(StandIns, TheTowerTutorialsHighBubbleStandsBelowTheBanner) {
  platform::App& app = NewGuest();
  ASSERT_TRUE(SkipTutorial(app));
  auto play = [&](std::initializer_list<const char*> taps) -> ::testing::AssertionResult {
    for (const char* name : taps) {
      if (auto tapped = Tap(app, name, 1200); !tapped) return tapped;
      h.StepSeconds(2);
    }
    return ::testing::AssertionSuccess();
  };
  // the first phase, then back in for the second: a room built, then its edit icon pointed at
  ASSERT_TRUE(play({"btnDevTower", "tutorialNext", "tutorialTapTarget", "btnClose", "leaveButton", "btnDevTower"}));
  ASSERT_TRUE(play({"tutorialTapTarget", "tutorialTapTarget", "tutorialTapTarget", "tutorialTapTarget"}));
  platform::GameObject* text = app.Find("bubbleText");
  ASSERT_NE(text, nullptr);
  ASSERT_GT(text->transform().position().y, 0) << "the bubble at the top";
  EXPECT_TRUE(BelowBanner(app, text->transform().parent()->gameObject(), "bubble"));
}

// The lobby shows the player's coins and crystals in the top corners, the settings button below
// the crystal counter and still tappable; the lobby's package offers read the store's prices.
TEST_F(StandIns, LobbyShowsTheWalletBesideTheSettings) {
  platform::App& app = NewGuest();
  EndTutorial(app);
  ASSERT_TRUE(MoveTo(app, "Lobby"));
  h.Step(2);
  int coins = 0, crystals = 0;
  {
    platform::App::Scope s(app);
    coins = User::Instance()->userData.coin;
    crystals = User::Instance()->userData.crystal;
  }
  EXPECT_EQ(Text(app, "CoinUIPanel"), std::to_string(coins));
  EXPECT_EQ(Text(app, "CrystalUIPanel"), std::to_string(crystals));
  const auto rect = [&](const char* name) { return app.Find(name)->GetComponent<platform::ui::RectTransform>()->worldRect(); };
  const platform::Rect crystal = rect("CrystalUIPanel"), settings = rect("settingButton");
  EXPECT_LE(settings.y + settings.height, crystal.y) << "the settings button sits below the crystal counter";
  const auto order = [&](const char* name) { return app.Find(name)->GetComponent<platform::ui::Canvas>()->sortingOrder(); };
  EXPECT_LT(order("WealthContainerPanel"), order("LobbyPopupCanvas")) << "the lobby's popups cover the counters";
  ASSERT_TRUE(Tap(app, "settingButton"));
  EXPECT_NE(app.Find("settingPanel"), nullptr);
  platform::App::Scope s(app);
  EXPECT_TRUE(h.RunUntil([] { return StorePrice::Of("brisora_magical_package").has_value(); }, 600))
      << "the store's price reaches the lobby";
}

TEST_F(StandIns, LobbyButtonsPlayTheClickAndLeadToCustomisationAndTheWorld) {
  platform::App& app = NewGuest();
  EndTutorial(app);
  ASSERT_TRUE(MoveTo(app, "Lobby"));
  size_t clicks = Clicks(app);
  ASSERT_TRUE(Tap(app, "customButton")) << "a player without the tutorial reaches customisation from here";
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 10));
  EXPECT_EQ(Clicks(app), ++clicks);
  const std::vector<std::string> moves = app.trace().Matching("analytics scene_change");
  ASSERT_FALSE(moves.empty());
  EXPECT_NE(moves.back().find("CUSTOM"), std::string::npos) << moves.back();

  ASSERT_TRUE(MoveTo(app, "Lobby"));
  clicks = Clicks(app);
  ASSERT_TRUE(Tap(app, "worldButton"));
  EXPECT_EQ(Clicks(app), ++clicks);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "World"); }, 1200)) << Dump(app);
  h.Step(2);
  platform::App::Scope s(app);
  EXPECT_EQ(QualitySetter::currentQuality(), 1) << "the world keeps the world's quality";
  EXPECT_EQ(QualitySetter::defaultQuality(), 2);
}

// The scenes whose screens come later keep the way back to the lobby (a player whom the tutorial's
// stored step starts in the shop is not held there).
TEST_F(StandIns, LaterScreensLeadBackToTheLobby) {
  platform::App& app = NewGuest();
  ASSERT_TRUE(SkipTutorial(app));
  const std::pair<const char*, const char*> ways[] = {{"Shop", "backButton"}, {"Studio", "lobbyButton"}};
  for (const auto& [scene, button] : ways) {
    ASSERT_TRUE(MoveTo(app, scene));
    const size_t clicks = Clicks(app);
    ASSERT_TRUE(Tap(app, button, 600)) << scene;
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 10)) << scene;
    EXPECT_EQ(Clicks(app), clicks + 1) << scene;
  }
}

// Until the tutorial's stages come, the lobby stores the step its quest stage stores at its first
// row, so a saved first avatar is not asked for again at every start.
TEST_F(StandIns, SavedFirstAvatarSendsTheNextStartToTheLobby) {
  platform::App* app = &NewGuest();
  EXPECT_EQ(Step(*app), 0);
  ASSERT_TRUE(Tap(*app, "dialogButton"));  // the tutorial's first line
  ASSERT_TRUE(Tap(*app, "saveButton", 60));
  ASSERT_TRUE(h.RunUntil([&] { return app->Find("leftButton") && app->Find("leftButton")->activeInHierarchy(); }, 10));
  // The answer that acts wears the accent; the one that backs out is grey.
  auto colour = [&](const char* button) { return app->Find(button)->GetComponent<platform::ui::Image>()->color(); };
  EXPECT_EQ(app->Find("leftButtonText")->GetComponent<platform::ui::Label>()->text(), "OK");
  EXPECT_EQ(colour("leftButton"), UiPalette::kButtonConfirm);
  EXPECT_EQ(colour("rightButton"), UiPalette::kButtonNo);
  ASSERT_TRUE(Tap(*app, "leftButton", 10));  // OK
  ASSERT_TRUE(h.RunUntil([&] { return InScene(*app, "Lobby"); }, 10));
  EXPECT_EQ(Step(*app), 2);

  const std::filesystem::path dataDir = app->config().dataDir;
  h.RemoveApp(*app);
  app = &Boot(h, dataDir);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(*app, "Lobby") || InScene(*app, "Custom"); }, 1200)) << Dump(*app);
  EXPECT_TRUE(InScene(*app, "Lobby"));

  {
    platform::App::Scope s(*app);
    TutorialManager::SetTutorialStep(3);  // resumed past the quest stage's first row
  }
  ASSERT_TRUE(MoveTo(*app, "Lobby"));
  EXPECT_EQ(Step(*app), 3);
  EndTutorial(*app);
  {
    platform::App::Scope s(*app);
    TutorialManager::SetTutorialStep(0);
  }
  ASSERT_TRUE(MoveTo(*app, "Lobby"));
  EXPECT_EQ(Step(*app), 0) << "no step for a player without the tutorial";
}

// The stand-ins' labels come from the language table.
TEST_F(StandIns, LabelsSpeakThePlayersLanguage) {
  platform::App& app = Boot(h, {}, "ko_KR");
  ASSERT_NE(testkit::Finger(h, app).WaitFor("btnAnony", 200), nullptr);
  EXPECT_EQ(Text(app, "btnAnony"), "익명으로 로그인");
  ASSERT_TRUE(Tap(app, "btnAnony", 200));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200));
  EXPECT_EQ(Text(app, "saveButton"), "저장");
  EXPECT_EQ(Text(app, "categoryButtonSKIN"), "피부");
  ASSERT_TRUE(SkipTutorial(app));
  EXPECT_EQ(Text(app, "SceneName"), "로비");
  EXPECT_EQ(Text(app, "customButton"), "꾸미기");
  ASSERT_TRUE(Tap(app, "settingButton", 10));
  EXPECT_EQ(Text(app, "SettingCanvas/settingPanel/title"), "설정");
  EXPECT_EQ(Text(app, "btnBGM"), "배경음");
}

// The world's coin counter is hidden until coins count up on it (a heart's 100 coins in steps of
// 10, through the world's hook), shows every step up to the coins held, and then fades away. In no
// frame does it cover a control (the room's info box, below the banner, is the nearest).
TEST_F(StandIns, TheWorldsCoinCounterShowsWhileCoinsCountUp) {
  platform::App& app = NewGuest();
  ASSERT_TRUE(SkipTutorial(app));
  ASSERT_TRUE(Tap(app, "worldButton"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "World") && app.Find("worldInfoPanel"); }, 1200)) << Dump(app);
  h.Step(2);
  EXPECT_EQ(app.Find("CoinUIPanel"), nullptr) << "hidden until something counts";
  int coins = 0;
  {
    platform::App::Scope s(app);
    User::Instance()->AddCoin(100);  // paid first, as a heart's receiver is
    coins = User::Instance()->userData.coin;
    SocialHooks& hooks = SocialHooks::Of(app);
    ASSERT_TRUE(hooks.countCoins);
    hooks.countCoins(100, 10);
  }
  std::set<std::string> shown, covered;
  std::set<int> gaps;  // below the info box
  const auto rectOf = [&](const char* name) { return app.Find(name)->GetComponent<platform::ui::RectTransform>()->worldRect(); };
  const auto coverControls = [&] {  // in any frame it shows
    const platform::Rect counter = rectOf("CoinUIPanel");
    gaps.insert(static_cast<int>(std::lround(rectOf("worldInfoPanel").y - (counter.y + counter.height))));
    for (platform::ui::Button* button : app.FindObjectsOfType<platform::ui::Button>()) {
      const platform::Rect box = button->GetComponent<platform::ui::RectTransform>()->worldRect();
      if (box.x < counter.x + counter.width && counter.x < box.x + box.width && box.y < counter.y + counter.height &&
          counter.y < box.y + box.height)
        covered.insert(button->gameObject()->name());
    }
  };
  ASSERT_TRUE(h.RunUntil([&] {
    if (!app.Find("CoinUIPanel")) return false;
    shown.insert(Text(app, "CoinUIPanel"));
    coverControls();
    return shown.count(std::to_string(coins)) > 0;
  }, 120)) << "the counter reaches " << coins;
  EXPECT_TRUE(covered.empty()) << "it covers " << *covered.begin();
  EXPECT_EQ(gaps, std::set<int>{20}) << "right under the room's info box, which a banner moves";
  EXPECT_GE(shown.size(), 5u) << "counted up in steps, not set at once";
  EXPECT_TRUE(shown.count(std::to_string(coins - 90))) << "from the first step";
  EXPECT_TRUE(h.RunUntil([&] { return app.Find("CoinUIPanel") == nullptr; }, 600)) << "and goes again";
}

}  // namespace brisora
