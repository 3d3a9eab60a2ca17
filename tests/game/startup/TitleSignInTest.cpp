// The title's sign-in buttons on the real title scene: the guest caption by language, and a
// games-service sign-in that fails at the games service or at the backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "game/startup/GameScenes.h"
#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendManager.h"
#include "platform/cloud/BackendHooks.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/device/SimGamesService.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"

namespace brisora::test {
namespace {

struct TitleSignIn : ::testing::Test {
  platform::Harness h;
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend;
  size_t blockBefore = 0;

  platform::App& Title(const char* language) {
    auto started = platform::cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .lockstep = true});
    EXPECT_TRUE(started.ok());
    backend = started.value();
    platform::AppConfig cfg;
    cfg.language = language;
    platform::App& app = h.AddApp(cfg);
    platform::App::Scope s(app);
    platform::cloud::Cloud::Attach(app, backend);
    GameScenes::Register(app);
    app.scenes().LoadScene(GameScenes::kStartScene);
    // The title's road has begun once it ends the consent step's panel.
    EXPECT_TRUE(h.RunUntil([&] { return app.trace().Has("panel BLOCK done"); }, 400));
    h.Step(2);
    blockBefore = app.trace().Matching("panel BLOCK").size();
    return app;
  }
  // The overlay lines since the title's road began.
  std::vector<std::string> Block(platform::App& app) const {
    auto all = app.trace().Matching("panel BLOCK");
    return {all.begin() + static_cast<long>(std::min(blockBefore, all.size())), all.end()};
  }
  static bool Shown(platform::App& app, const char* name) {
    platform::App::Scope s(app);
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  ::testing::AssertionResult Tap(platform::App& app, const char* name) { return testkit::Finger(h, app).Tap(name); }
  static std::string Caption(platform::App& app) {
    platform::App::Scope s(app);
    return app.Find("txtAnony")->GetComponent<platform::ui::Label>()->text();
  }
};

TEST_F(TitleSignIn, GuestCaptionFollowsTheLanguage) {
  struct Case {
    const char* language;
    std::string caption;
  };
  for (const Case& c : {Case{"ko_KR", "익명으로 로그인"}, Case{"en_US", "Sign In Anonymously"}, Case{"ja_JP", "Sign In Anonymously"}}) {
    SCOPED_TRACE(c.language);
    platform::App& app = Title(c.language);
    EXPECT_EQ(Caption(app), c.caption);
    h.RemoveApp(app);
  }
}

// The games service refuses, or the backend refuses its token: either way the panel ends, the
// buttons come back with a warning, and a second tap signs in.
TEST_F(TitleSignIn, FailedGamesSignInGivesTheButtonsBackAndATapTriesAgain) {
  for (const bool atBackend : {false, true}) {
    SCOPED_TRACE(atBackend ? "backend refuses" : "games service refuses");
    platform::App& app = Title("en_US");
    if (atBackend) backend->hooks().FailNext(platform::cloud::BackendHooks::kAuth, "");
    else platform::device::SimGamesService::Of(app).SetNextOutcome(false);
    ASSERT_TRUE(Tap(app, "btnGoogle"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "btnGoogle"); }, 120)) << "the buttons stay hidden";
    EXPECT_TRUE(Shown(app, "btnAnony"));
    EXPECT_EQ(Block(app), (std::vector<std::string>{"panel BLOCK \"Signing in\"", "panel BLOCK done"}));
    {
      platform::App::Scope s(app);
      EXPECT_TRUE(app.trace().Has("popup WORNING \"" + LanguageManager::TranslateLanguage("popup_sign_in_failed_title") +
                                  "\" \"" + LanguageManager::TranslateLanguage("popup_sign_in_failed_contents") + "\""));
      EXPECT_FALSE(BackendManager::Instance()->authMgr->IsInit());
    }
    ASSERT_TRUE(Tap(app, "btnConfirm"));
    platform::device::SimGamesService::Of(app).SetNextOutcome(true);
    ASSERT_TRUE(Tap(app, "btnGoogle"));
    ASSERT_TRUE(h.RunUntil([&] { return !app.trace().Matching("signin ").empty(); }, 240));
    EXPECT_TRUE(app.trace().Matching("signin ")[0].ends_with(" games"));
    h.RemoveApp(app);
  }
}

}  // namespace
}  // namespace brisora::test
