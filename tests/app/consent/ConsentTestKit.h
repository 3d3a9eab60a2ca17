/*
 * Boots an App holding the consent dialog and lets a test answer it by tapping objects by path.
 * Boot does the setup for both the constructor and Restart, so a test can answer, restart on the
 * same data folder and see what was remembered. Results are read from answer, from the stored
 * settings and from the switches of the four collecting services.
 */
#pragma once
// A headless App with the consent dialog built, a region and taps on named objects.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/consent/GDPRPolicyCanvas.h"
#include "app/consent/GDPRPolicyManager.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/CrashRecorder.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"
#include "platform/device/SimAttribution.h"
#include "platform/device/SimDevice.h"
#include "tests/common/Finger.h"

namespace brisora {

// The four switches compared as one value. collectors() fills them by position, so reordering the
// fields would mix them up.
struct Collectors {
  bool location, limitSharing, analytics, crash;
  bool operator==(const Collectors&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Collectors& c) {
  return os << "{location " << c.location << ", limit " << c.limitSharing << ", analytics " << c.analytics
            << ", crash " << c.crash << "}";
}

// Has to stay outside ConsentTestKit: GCC and Clang reject a nested struct with member defaults as
// a default argument of its enclosing class.
struct ConsentStart {
  std::string region = "Germany";
  GDPRPolicyOptions options{};
};

class ConsentTestKit {
 public:
  using Start = ConsentStart;

  explicit ConsentTestKit(Start start = Start()) { Boot(start, {}); }

  // Ends this App and starts a new one on the same data folder.
  void Restart(Start start = Start()) {
    // Copied first, as the config goes away with the App. The finger and the scope both refer to
    // that App, so they are released before it is removed.
    const auto dir = app_->config().dataDir;
    finger_.reset();
    scope_.reset();
    h_.RemoveApp(*app_);
    Boot(start, dir);
  }

  platform::App& app() { return *app_; }
  platform::Harness& harness() { return h_; }
  GDPRPolicyManager& manager() { return *root_->GetComponent<GDPRPolicyManager>(); }
  platform::GameObject* Object(const std::string& path) {
    return root_->FindChild("CrossPromotion/PrivacyPopup/" + path);
  }
  bool Shown(const std::string& path) { return Object(path)->activeInHierarchy(); }

  // Waits for the grow-in, then taps the object's centre.
  void Tap(const std::string& path) {
    h_.StepSeconds(0.7);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(finger_->Tap(Object(path))) << path;
  }

  // Starts the dialog as the title does and records the answer.
  void StartAsTitle() {
    // Cleared so an earlier answer cannot pass for a new one; empty means the callback has not
    // run.
    answer.reset();
    manager().StartGDPRPolicy([this](bool agreed) { answer = agreed; });
    h_.Step();
  }

  // Gives -1 for a key that was never stored, which keeps it apart from a stored 0.
  int Stored(const char* key) { return platform::data::Settings::Instance().HasKey(key) ? platform::data::Settings::Instance().GetInt(key) : -1; }

  Collectors collectors() {
    return {platform::ads::SimAdMediation::Of(*app_).locationEnabled(),
            platform::device::SimAttribution::Of(*app_).limitDataSharing(),
            platform::analytics::AnalyticsRecorder::Of(*app_).collectionEnabled(),
            platform::analytics::CrashRecorder::Of(*app_).collectionEnabled()};
  }

  std::optional<bool> answer;

 private:
  // dir is empty on the first start; Restart passes the old App's folder.
  void Boot(const Start& start, const std::filesystem::path& dir) {
    platform::AppConfig config;
    config.dataDir = dir;
    app_ = &h_.AddApp(config);
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    platform::device::SimDevice::Of(*app_).SetRegionName(start.region);
    finger_.emplace(h_, *app_);
    root_ = BuildGDPRPolicyCanvas(nullptr, start.options);
    h_.Step();
  }

  platform::Harness h_;
  platform::App* app_ = nullptr;
  std::unique_ptr<platform::App::Scope> scope_;
  // Declared after h_ and scope_, so destruction follows the order Restart uses: finger, scope,
  // then the App.
  std::optional<testkit::Finger> finger_;
  platform::GameObject* root_ = nullptr;
};

}  // namespace brisora
