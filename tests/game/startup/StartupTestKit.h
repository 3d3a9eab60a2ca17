#pragma once
// Whole game Apps on one embedded backend for the start-up tests: boot from the start scene (again
// on an earlier App's data folder for a restart), take a new guest through the title, tap named
// objects with the shared finger, and read the trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/startup/GameScenes.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/User.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/device/SimDevice.h"
#include "platform/rooms/RoomServer.h"
#include "records/online/LocalDataLoader.h"
#include "tests/common/Finger.h"

namespace brisora {

class StartupKit : public ::testing::Test {
 protected:
  platform::Harness h;
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend;

  // A new App on the shared backend; `dataDir` set = a restart of an earlier App.
  platform::App& Boot(platform::Harness& harness, std::filesystem::path dataDir = {},
                      const std::string& language = "en_US") {
    if (!backend) {
      auto started = platform::cloud::EmbeddedBackend::Start({.folder = harness.NewTempDir(), .lockstep = true});
      EXPECT_TRUE(started.ok());
      backend = started.value();
    }
    platform::AppConfig cfg;
    cfg.language = language;
    cfg.dataDir = std::move(dataDir);
    platform::App& app = harness.AddApp(cfg);
    platform::App::Scope s(app);
    platform::cloud::Cloud::Attach(app, backend);
    // A large device, whose default quality is not the world's.
    platform::device::SimDevice::Of(app).SetSystemMemoryMB(4096);
    GameScenes::Register(app);
    app.scenes().LoadScene(GameScenes::kStartScene);
    return app;
  }

  // A room server on the harness's clock: its delays and rate limits follow the stepped game time,
  // not the machine's speed.
  std::shared_ptr<platform::rooms::RoomServer> SteppedRoomServer() {
    return platform::rooms::RoomServer::Create({.clock = [this] { return h.seconds(); }});
  }

  // A new guest signed in through the title, in the started "Custom" (a new player's first scene).
  platform::App& NewGuest(const std::string& language = "en_US") {
    platform::App& app = Boot(h, {}, language);
    EXPECT_TRUE(Tap(app, "btnAnony", 200)) << Dump(app);
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200)) << Dump(app);
    h.Step(2);  // the scene has started
    return app;
  }

  // Taps the named object, waiting up to `maxFrames` for it.
  ::testing::AssertionResult Tap(platform::App& app, const char* name, int maxFrames = 0) {
    return testkit::Finger(h, app).Tap(name, maxFrames);
  }

  // A new guest set up as one who has been through the tutorial and seen the lobby's entry popups,
  // for tests of other roads (the tutorial's own tests play it).
  static void EndTutorial(platform::App& app) {
    platform::App::Scope s(app);
    User::Instance()->userData.hasTutorial = false;
    LocalDataLoader& local = LocalDataLoader::Instance();
    for (const char* seen : {LocalDataLoader::opendDailyReward, LocalDataLoader::WATCHED_SALEPACKAGE_BEGINNER_IDX,
                             LocalDataLoader::WATCHED_RECOMMEND_PACKAGE})
      local.SaveLocalData(seen, true);
    if (TutorialManager* tutorial = TutorialManager::Instance()) app.DestroyImmediate(tutorial->gameObject());
  }

  // A new player's first-run tutorial skipped as the player skips it: its button leads to the
  // lobby, whose entry popups (daily reward, new items, packages) are then closed one by one.
  ::testing::AssertionResult SkipTutorial(platform::App& app) {
    if (auto tapped = Tap(app, "btnSkipTutorial", 200); !tapped) return tapped;
    if (!h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) return ::testing::AssertionFailure() << "no lobby after the skip";
    static constexpr const char* kCloses[] = {"btnCloseDailyReward", "btnCloseNewItem", "btnCloseWelcome",
                                              "btnCloseRecommend", "btnCloseReview"};
    for (int popups = 0; popups < 10; ++popups) {
      const char* shown = nullptr;
      h.StepUntil([&] {
        for (const char* close : kCloses)
          if (platform::GameObject* go = app.Find(close); go && go->activeInHierarchy()) shown = close;
        return shown != nullptr;
      }, 120);
      if (!shown) return ::testing::AssertionSuccess();
      if (auto tapped = Tap(app, shown, 60); !tapped) return tapped;
      // A popup still opening keeps its close button: the next round taps it again.
      h.StepUntil([&] {
        platform::GameObject* go = app.Find(shown);
        return !go || !go->activeInHierarchy();
      }, 120);
    }
    return ::testing::AssertionFailure() << "the lobby's entry popups kept coming";
  }

  static std::string Dump(platform::App& app) {
    std::string out;
    for (const auto& l : app.trace().lines()) out += l + "\n";
    return out;
  }
  static bool InScene(platform::App& app, const char* name) {
    return app.scenes().GetActiveScene() && app.scenes().GetActiveScene()->name() == name;
  }
};

}  // namespace brisora
