/*
 * Plays a guest who links an account from the settings screen, against an embedded backend and a
 * simulated games service. SetUp walks through the start scene as a player would, then adds the
 * settings screen. The tests tap objects by name and read the outcome from visible popups, the
 * App's trace and the auth manager. They cover a repeated press and the answer No, the whole chain
 * after Yes, and a refused sign-in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/settings/SettingCanvas.h"
#include "game/settings/SettingManager.h"
#include "game/startup/GameScenes.h"
#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/device/SimGamesService.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/Finger.h"

using namespace brisora;

namespace {

// A guest who has reached the first scene, with the settings screen added to it.
struct GuestLink : ::testing::Test {
  platform::Harness h;
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend;
  platform::App* app = nullptr;
  std::optional<testkit::Finger> finger;

  void SetUp() override {
    auto started = platform::cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    ASSERT_TRUE(started.ok());
    backend = started.value();
    platform::AppConfig cfg;
    // Fixed because the tests compare English texts such as "Signing out".
    cfg.language = "en_US";
    app = &h.AddApp(cfg);
    // Stays in force to the end of SetUp, as calls such as BuildSettingPanel are not told which
    // App they work on.
    platform::App::Scope s(*app);
    platform::cloud::Cloud::Attach(*app, backend);
    // The backend and the scenes are in place before LoadScene asks for the first one.
    GameScenes::Register(*app);
    app->scenes().LoadScene(GameScenes::kStartScene);
    // Built here and not as a plain member, because Finger holds a reference to an App that exists
    // only from now on.
    finger.emplace(h, *app);
    ASSERT_TRUE(finger->Tap("btnAnony", 400));
    ASSERT_TRUE(h.RunUntil([&] { return InScene("Custom"); }, 1200));
    ASSERT_TRUE(finger->Tap("dialogButton", 200));  // the tutorial's first line
    BuildSettingPanel(nullptr);
    h.Step(2);
    // Starting up may leave overlay lines of its own in the trace; remembering their number lets
    // Block() skip them.
    blockBefore = app->trace().Matching("panel BLOCK").size();
  }
  ::testing::AssertionResult Tap(const char* name) { return finger->Tap(name, 0); }
  bool Shown(const char* name) {
    platform::App::Scope s(*app);
    platform::GameObject* go = app->Find(name);
    return go && go->activeInHierarchy();
  }
  // The scene is tested for null first, as RunUntil may ask when none is active.
  bool InScene(const char* name) {
    return app->scenes().GetActiveScene() && app->scenes().GetActiveScene()->name() == name;
  }
  void Open() {
    platform::App::Scope s(*app);
    SettingManager::Instance()->OpenSetting();
    h.Step(1);
  }
  size_t blockBefore = 0;
  // The overlay lines since the settings screen was made.
  std::vector<std::string> Block() {
    auto all = app->trace().Matching("panel BLOCK");
    // The min keeps the start inside the vector. With 3 lines before and 5 now, the last 2 are
    // returned.
    return {all.begin() + static_cast<long>(std::min(blockBefore, all.size())), all.end()};
  }
};

}  // namespace

TEST_F(GuestLink, OneQuestionPerPressAndNoLetsTheButtonWorkAgain) {
  Open();
  ASSERT_TRUE(Shown("joinPlayServerBtn"));
  const auto at = platform::ui::ScriptRunner::ScreenCentre(*app->Find("joinPlayServerBtn"));
  ASSERT_TRUE(at);
  ASSERT_TRUE(Tap("joinPlayServerBtn"));
  // A tap on a bare point skips the reachability check, so the press goes out even with the
  // question lying over the button.
  finger->Tap(*at);  // again: ignored while the question is open
  h.Step(2);
  EXPECT_TRUE(Shown("YesOrNoPopup"));
  // The trace keeps past popups as well, so a single line shows that the second press opened
  // nothing.
  EXPECT_EQ(app->trace().Matching("popup YES_OR_NO").size(), 1u);
  ASSERT_TRUE(Tap("btnNo"));
  h.Step(2);
  EXPECT_FALSE(Shown("YesOrNoPopup"));
  // No overlay line yet: signing out starts only after Yes.
  EXPECT_TRUE(Block().empty());
  ASSERT_TRUE(Tap("joinPlayServerBtn"));
  h.Step(2);
  EXPECT_TRUE(Shown("YesOrNoPopup"));
}

TEST_F(GuestLink, YesRunsTheChainToTheRestartWarningAndItsConfirmQuits) {
  // Copied before linking, to compare with the id that is signed in at the end.
  const std::string guestId = [&] {
    platform::App::Scope s(*app);
    return User::Instance()->userData.userId;
  }();
  Open();
  ASSERT_TRUE(Tap("joinPlayServerBtn"));
  h.Step(2);
  ASSERT_TRUE(Tap("btnYes"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("WorningPopUp"); }, 1200));
  const std::vector<std::string> expected = {"panel BLOCK \"Signing out\"", "panel BLOCK \"Signing in\"",
                                             "panel BLOCK done"};
  // Comparing the whole list checks the order and also that no extra overlay line was written.
  EXPECT_EQ(Block(), expected);
  EXPECT_TRUE(app->trace().Has("popup WORNING \"Account Linked\"")) << "the notice says what happened";
  {
    platform::App::Scope s(*app);
    BackendAuthManager* auth = BackendManager::Instance()->authMgr.get();
    EXPECT_FALSE(auth->CheckIsAnonymous());
    // The player ends on a different account from the guest's, not on the guest account with a
    // link added.
    EXPECT_NE(auth->UserId(), guestId);
  }
  ASSERT_TRUE(Tap("btnConfirm"));
  h.Step(2);
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(GuestLink, RefusedGamesSignInEndsTheOverlayAndFreesTheButton) {
  {
    platform::App::Scope s(*app);
    // Set before Yes is pressed, so that the sign-in this chain asks for is the one refused.
    platform::device::SimGamesService::Of(*app).SetNextOutcome(false);
  }
  Open();
  ASSERT_TRUE(Tap("joinPlayServerBtn"));
  h.Step(2);
  ASSERT_TRUE(Tap("btnYes"));
  // A fixed number of frames, since the test must also see that no warning popup turns up.
  h.Step(30);
  // "Signing in" is absent because the refusal stops the chain before it, yet the overlay still
  // gets its closing line.
  const std::vector<std::string> expected = {"panel BLOCK \"Signing out\"", "panel BLOCK done"};
  EXPECT_EQ(Block(), expected);
  EXPECT_FALSE(Shown("WorningPopUp"));
  // Pressing again shows that the button, ignored while a question is open, has been released
  // after the failure.
  ASSERT_TRUE(Tap("joinPlayServerBtn"));
  h.Step(2);
  EXPECT_TRUE(Shown("YesOrNoPopup"));
}
