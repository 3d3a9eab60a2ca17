/*
 * Boots a complete ad setup in one App, then leaves the test to act on it. The constructor does
 * the whole start in a fixed order, so a test begins with analytics initialised and about one
 * second of game time already run. Tests then act through the manager, the user or the mediation,
 * and count what happened from the App's trace and the analytics recorder. Two clocks run apart:
 * stepping the harness moves game time, while clockSeconds moves only what the manager reads as
 * device time.
 */
#pragma once
// A headless App with the user, the popups, analytics and the advertisement service built, a
// device clock the test moves, and readers of what the simulated mediation did.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ads/AdManager.h"
#include "app/ads/AdManagerCanvas.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/popup/PopUpCanvas.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"

namespace brisora {

struct AdStart {
  bool isNoAds = false;
  bool isTestMode = false;
  Scene scene = Scene::LOBBY;
  double initializeSeconds = 0;
  bool renderer = false;
};

class AdTestKit {
 public:
  explicit AdTestKit(AdStart start = {}) {
    app_ = &h_.AddApp();
    // Opened before any object is made, because GameObject::Create and the Instance() calls take
    // no App and depend on the current one.
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    mediation().SetInitializeSeconds(start.initializeSeconds);
    if (start.renderer) platform::render::Renderer::Create(*app_, {.width = 1080, .height = 1920});
    auto* userGo = platform::GameObject::Create("User");
    user_ = userGo->AddComponent<User>();
    // The user's flags are set before the manager is built and before the first step, so no frame
    // runs with the defaults.
    user_->isTestMode = start.isTestMode;
    user_->userData.isNoAds = start.isNoAds;
    user_->curScene = start.scene;
    platform::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    BuildPopUpCanvas(nullptr);
    root_ = BuildAdManager(nullptr);
    // Reads clockSeconds at each call, so later changes count: 90 gives 12:01:30.
    manager().deviceClock = [this] { return base_.AddSeconds(clockSeconds); };
    h_.Step();
    AnalyticsManager::Instance()->Init("uid");
    h_.StepSeconds(1);  // initialised, first loads done
  }

  platform::App& app() { return *app_; }
  platform::Harness& harness() { return h_; }
  AdManager& manager() { return *root_->GetComponent<AdManager>(); }
  User& user() { return *user_; }
  platform::ads::SimAdMediation& mediation() { return platform::ads::SimAdMediation::Of(*app_); }
  platform::GameObject* Object(const std::string& path) { return root_->FindChild(path); }

  // Device time passes without game frames (the clock of a phone in the background).
  void Wait(double seconds) { clockSeconds += seconds; }
  // The clock moves while the App is paused, so on resume the manager finds the whole absence at
  // once.
  void Leave(double seconds) {
    app_->SetPause(true);
    Wait(seconds);
    app_->SetPause(false);
    h_.Step(2);
  }

  // Counts from the App's start, boot included, so compare two readings to measure a single
  // action.
  size_t Count(const std::string& prefix) { return app_->trace().Matching(prefix).size(); }
  size_t interstitials() { return Count("ad interstitial"); }
  size_t Events(const std::string& name) {
    size_t n = 0;
    for (const auto& e : platform::analytics::AnalyticsRecorder::Of(*app_).events()) n += e.name == name;
    return n;
  }
  bool WarningShown() { return PopUpManager::CheckActivePopUp(PopUpType::WORNING); }

  double clockSeconds = 0;

 private:
  platform::Harness h_;
  platform::App* app_ = nullptr;
  // Declared after h_ and so destroyed before it: the scope closes while its App still exists.
  std::unique_ptr<platform::App::Scope> scope_;
  platform::GameObject* root_ = nullptr;
  User* user_ = nullptr;
  platform::data::DateTime base_{2026, 12, 27, 12, 0, 0};
};

}  // namespace brisora
