/*
 * Plays the start of the app from the splash to the first scene, and on into the world and back,
 * by booting whole apps on simulated frames. Most tests take the same road: boot, tap the guest
 * sign-in button and run until a scene is reached. They judge the result by the trace of panels,
 * scenes and analytics and by the managers' state, which they read inside an app scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/startup/GameScenes.h"
#include "game/startup/NickManager.h"
#include "game/startup/SceneMover.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "online/stores/HashtagDB.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "lobby/quests/QuestManager.h"
#include "app/display/QualitySetter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptRunner.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "app/popup/PopUpManager.h"
#include "platform/input/Input.h"
#include "platform/core/Harness.h"
#include "platform/device/SimDevice.h"
#include "platform/ui/Button.h"
#include "tests/common/Finger.h"
#include "tests/common/LogCapture.h"
#include "platform/data/Utf16.h"
#include "StartupTestKit.h"

using namespace brisora;

namespace {

struct StartupRoad : StartupKit {
  // Returns the progress panel's trace lines in the order they were written. The odd spelling is
  // the one in the trace, and the match depends on it.
  static std::vector<std::string> Panel(platform::App& app) { return app.trace().Matching("panel LOAING_PROGRESS"); }
  // Serves as a wait condition, so it opens its own scope on each call and allows for a manager
  // that does not exist yet.
  static bool NickManagerDone(platform::App& app) {
    platform::App::Scope s(app);
    return NickManager::Instance() && NickManager::Instance()->InitNick;
  }
};

}  // namespace

TEST_F(StartupRoad, SplashFadesIntoTitleThenTheGuestReachesTheFirstScene) {
  platform::App& app = Boot(h);
  // Splash: 0.8 s, then the held load activates "Title" once the fade is over.
  h.StepSeconds(0.8);
  EXPECT_FALSE(InScene(app, "Title"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Title"); }, 120));
  // The clock counts microseconds, so this is 1.2 s: the 0.8 s stepped above and at least 0.4 s
  // more before the title.
  EXPECT_GE(app.clock().timeUs(), 1'200'000);

  ASSERT_TRUE(Tap(app, "btnAnony", 60)) << Dump(app);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom") || InScene(app, "Lobby"); }, 1200)) << Dump(app);
  EXPECT_TRUE(InScene(app, "Custom"));  // a new player starts the tutorial at step 0

  // The whole list is compared, so an extra, missing or reordered step fails, as does a panel that
  // is never reported done.
  const std::vector<std::string> expected = {
      "panel LOAING_PROGRESS \"Checking sign-in\" 30%",   "panel LOAING_PROGRESS \"Dressing up Brisora\" 40%",
      "panel LOAING_PROGRESS \"Dressing up Brisora\" 50%", "panel LOAING_PROGRESS \"Dressing up Brisora\" 70%",
      "panel LOAING_PROGRESS \"Dressing up Brisora\" 80%", "panel LOAING_PROGRESS \"Dressing up Brisora\" 90%",
      "panel LOAING_PROGRESS \"Joining the server\" 100%", "panel LOAING_PROGRESS done"};
  EXPECT_EQ(Panel(app), expected);
  EXPECT_TRUE(app.trace().Has("signin "));
  EXPECT_TRUE(app.trace().Has("sound LobbyBGM BGM"));
}

// The diagnostic lines of the road from the title to the first scene (the sign-in among them)
// are written in English, whatever the device's language.
TEST_F(StartupRoad, TheSignInRoadLogsInEnglish) {
  // Starts before the boot so that the earliest lines are captured too.
  testkit::LogCapture log;
  platform::App& app = Boot(h);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Title"); }, 240));
  ASSERT_TRUE(Tap(app, "btnAnony", 60)) << Dump(app);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom") || InScene(app, "Lobby"); }, 1200)) << Dump(app);
  EXPECT_TRUE(log.Has("anonymous sign-in started"));
  EXPECT_TRUE(log.Has("anonymous sign-in succeeded: "));
  auto hangul = [](const std::string& line) {
    // The three ranges are the Hangul jamo, the compatibility jamo and the syllables. All lie
    // below U+10000, so each character is a single UTF-16 unit and no surrogate pairs need
    // joining.
    for (char16_t u : platform::data::Utf16::ToUtf16(line))
      if ((u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F) || (u >= 0xAC00 && u <= 0xD7AF)) return true;
    return false;
  };
  for (const std::string& line : log.Texts()) EXPECT_FALSE(hangul(line)) << line;
}

TEST_F(StartupRoad, TutorialStepChoosesTheFirstScene) {
  struct Case {
    int step;
    const char* scene;
  };
  // A new player (tutorial at step 0) opens "Custom"; a returning one with the tutorial pending goes
  // by the stored step.
  platform::App* app = &Boot(h);
  // This first run signs the guest in and fills the data directory that the later boots reuse.
  ASSERT_TRUE(Tap(*app, "btnAnony", 200));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(*app, "Custom"); }, 1200));
  // Copied, not referenced, because the app that owns the config is removed in the loop.
  const std::filesystem::path dataDir = app->config().dataDir;
  // Each step is saved by the running app and read by the next boot: 4 and 5 must open the shop, 2
  // the lobby.
  for (Case c : {Case{4, "Shop"}, Case{5, "Shop"}, Case{2, "Lobby"}}) {
    {
      // The block ends this scope before its app is removed.
      platform::App::Scope s(*app);
      LocalDataLoader::Instance().SaveLocalData("TutorialStep", c.step);
    }
    // The old app goes first, so two apps do not hold the same data directory at once.
    h.RemoveApp(*app);
    app = &Boot(h, dataDir);
    ASSERT_TRUE(h.RunUntil([&] { return InScene(*app, c.scene); }, 1200)) << c.step << Dump(*app);
    // Opening the first scene of a start must not be logged as a change of scene.
    EXPECT_FALSE(app->trace().Has("analytics scene_change")) << c.step;
  }
}

TEST_F(StartupRoad, NetworkLossShowsTheNoticeAndTheRoadGoesOnWhenItReturns) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Title"); }, 200));
  // The connection is cut only once the title is up, so the notice appears while the player can
  // still choose a sign-in.
  platform::device::SimDevice::Of(app).SetReachability(platform::device::Reachability::NotReachable);
  h.Step(3);
  EXPECT_TRUE(app.trace().Has("popup NON_NETWORK_WORNING"));
  platform::device::SimDevice::Of(app).SetReachability(platform::device::Reachability::ViaLAN);
  h.Step(3);
  EXPECT_FALSE(app.trace().Has("panel LOAING_PROGRESS \"Checking sign-in\" 0%")) << "the buttons stay uncovered";
  ASSERT_TRUE(Tap(app, "btnAnony", 60)) << "a covered sign-in button keeps the title for ever";
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200));
  // Exactly one load: the network's return together with the tap must not send the player down the
  // road twice.
  EXPECT_EQ(app.trace().Matching("scene Custom").size(), 1u);
}

TEST_F(StartupRoad, LoadingSceneMarksThePlayerBetweenScenesShowsTheFrontViewAndCountsLoading) {
  platform::App& app = Boot(h);
  platform::App::Scope s(app);
  // Loaded directly, without a sign-in or a move from another scene, so the loading screen can be
  // examined by itself.
  app.scenes().LoadScene("SwitchScene");
  h.Step(2);
  ASSERT_TRUE(InScene(app, "SwitchScene"));
  EXPECT_EQ(User::Instance()->curScene, Scene::SWITCH_SCENE);
  EXPECT_NE(app.Find("SwitchSceneCharacter/CharacterDirection/FrontCharacter"), nullptr);
  EXPECT_EQ(app.Find("SwitchSceneCharacter/CharacterDirection/SideCharacter"), nullptr);  // hidden
  platform::GameObject* loading = app.Find("SwitchSceneCanvas/LoadingText/txtLoading");
  ASSERT_NE(loading, nullptr) << "the loading screen's label";
  EXPECT_EQ(loading->GetComponent<platform::ui::Label>()->text(), "Loading");
  platform::GameObject* backdrop = app.Find("Main Camera/Backdrop");
  ASSERT_NE(backdrop, nullptr) << "the loading picture behind the avatar";
  EXPECT_NE(backdrop->GetComponent<platform::render::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_FALSE(app.trace().Has("art missing UI bg_loading"));
}

TEST_F(StartupRoad, BackKeyAsksBeforeQuitting) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Title"); }, 200));
  auto& input = platform::input::Input::Of(app);
  // Opens a scope on each call because the pop-up manager is asked outside the app's own frames.
  auto yesNoShown = [&] {
    platform::App::Scope s(app);
    return PopUpManager::CheckActivePopUp(PopUpType::YES_OR_NO);
  };
  // The key works as a toggle: the first press opens the question, the second closes it, and the
  // third opens it again so that Yes can be tapped.
  input.InjectKey(platform::input::Key::Escape);
  h.Step(2);
  EXPECT_TRUE(yesNoShown());
  input.InjectKey(platform::input::Key::Escape);
  h.Step(2);
  EXPECT_FALSE(yesNoShown());
  input.InjectKey(platform::input::Key::Escape);
  h.Step(2);
  ASSERT_TRUE(Tap(app, "btnYes"));
  h.Step();
  EXPECT_TRUE(app.quitRequested());
}

TEST_F(StartupRoad, WorldButtonJoinsTheFirstHashtagRoomAndLeaveReturnsToTheLobby) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(Tap(app, "btnAnony", 200));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200));
  ASSERT_TRUE(SkipTutorial(app));
  ASSERT_TRUE(Tap(app, "worldButton"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "World"); }, 1200)) << Dump(app);
  EXPECT_TRUE(app.trace().Has("analytics scene_change"));
  EXPECT_TRUE(app.trace().Has("scene SwitchScene"));
  EXPECT_TRUE(app.trace().Has("room joined BRISORA_WORLD_IDX:0:english:19"));
  h.Step(2);  // the top controls have moved below the banner
  ASSERT_TRUE(Tap(app, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) << Dump(app);
  // The same room name as in the join above: the player must leave the room that was entered.
  EXPECT_TRUE(app.trace().Has("room left BRISORA_WORLD_IDX:0:english:19"));
}

TEST_F(StartupRoad, WorldButtonBeforeTheWorldsAreLoadedOnlyTellsThePlayer) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(Tap(app, "btnAnony", 200));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200));
  ASSERT_TRUE(SkipTutorial(app));
  int quality = 0;
  {
    platform::App::Scope s(app);
    // Emptying the list puts the app in the state before the worlds arrive; the quality is read
    // here too, to show later that the tap left it alone.
    BackendManager::Instance()->databaseMgr->hashtagDB->worldDataList.clear();  // not loaded (yet)
    quality = QualitySetter::currentQuality();
  }
  // Counted before the tap, since the way to the lobby may already have logged changes of scene.
  const size_t sceneLogs = app.trace().Matching("analytics scene_change").size();
  ASSERT_TRUE(Tap(app, "worldButton"));
  // There is no event to wait for when nothing should happen, so sixty frames give a wrong move
  // time to show.
  h.Step(60);
  EXPECT_TRUE(InScene(app, "Lobby"));
  EXPECT_TRUE(app.trace().Has("toast \"The worlds are still loading. Please try again in a moment.\""));
  EXPECT_EQ(app.trace().Matching("analytics scene_change").size(), sceneLogs) << "no WORLD scene log";
  platform::App::Scope s(app);
  // A refused tap must not advance the quest for entering the world.
  EXPECT_EQ(QuestManager::Instance().progress(QuestGoalType::ENTER_THE_WORLD), 0);
  EXPECT_EQ(QualitySetter::currentQuality(), quality);
}

TEST_F(StartupRoad, NicknamePanelRegistersAnAcceptedName) {
  platform::App& app = Boot(h);
  ASSERT_TRUE(Tap(app, "btnAnony", 200));
  // Waits for the 90% step and not for the first scene, so that the name panel opens while the
  // title is still there.
  ASSERT_TRUE(h.RunUntil([&] { return app.trace().Has("panel LOAING_PROGRESS \"Dressing up Brisora\" 90%"); }, 1200));
  {
    platform::App::Scope s(app);
    DataProcessingPanelManager::ActiveProcessPanel(false);  // the panel is asked for over a bare title
    NickManager::Instance()->OpenNickPanel();
  }
  // The field is tapped first so that it has the focus when the text is injected.
  ASSERT_TRUE(Tap(app, "inputNick", 60));
  platform::input::Input::Of(app).InjectText("Sunny Day");
  h.Step(2);
  ASSERT_TRUE(Tap(app, "btnCompleteNick", 60));
  // Registration is not taken as finished after the tap; the manager's flag is polled until it is
  // set.
  ASSERT_TRUE(h.RunUntil([&] { return NickManagerDone(app); }, 120));
  platform::App::Scope s(app);
  EXPECT_EQ(User::Instance()->userData.name, "Sunny Day");
  EXPECT_EQ(app.Find("NickPanel"), nullptr);  // closed
}
