/*
 * Follows the popup's ways out: closing, going to the settings page and answering the tracking
 * prompt. For each it checks whether the caller's callback runs, whether the popup hides and
 * stores its flag, and how long automatic ads are held back. AttKit builds the user, the ad
 * manager and the popup in one app and taps buttons by name. The last test draws the popup and
 * samples two pixels.
 */
#include "app/tracking/RewardAttPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/ads/AdManagerCanvas.h"
#include "app/tracking/AttPopupCanvas.h"
#include "app/tracking/TrackingAttPopup.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"
#include "platform/device/SimTrackingPrompt.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/common/Finger.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

using platform::device::TrackingStatus;

// Members are destroyed in reverse order, so the finger and the scope go before the harness whose
// app they use. Open's callback captures this, so the kit must outlive the popup's use of it.
class AttKit {
 public:
  explicit AttKit(bool withRenderer = false) {
    app_ = &h_.AddApp();
    scope_ = std::make_unique<platform::App::Scope>(*app_);
    if (withRenderer) platform::render::Renderer::Create(*app_, {.width = 1080, .height = 1920});
    finger_.emplace(h_, *app_);
    platform::GameObject::Create("User")->AddComponent<User>()->curScene = Scene::LOBBY;
    BuildAdManager(nullptr);
    popup_ = BuildRewardAttPopup(nullptr);
    h_.Step();
  }

  platform::App& app() { return *app_; }
  platform::Harness& harness() { return h_; }
  RewardAttPopup& popup() { return *popup_; }
  AdManager& ads() { return *AdManager::Instance(); }
  bool shown() { return popup_->gameObject()->activeInHierarchy(); }
  // Reads the setting directly, so the popup's own getter is checked against a second source; -1
  // keeps a missing value apart from a stored 0.
  bool stored() { return platform::data::Settings::Instance().GetInt("HasRewardAttPopup", -1) == 1; }
  size_t settingsOpened() { return app_->trace().Matching("settings").size(); }

  void Open() {
    popup_->OpenPopup([this] { ++allowed; });
    h_.Step();
  }
  // A failed assertion ends only this helper, and the calling test continues.
  void Tap(const std::string& name) { ASSERT_TRUE(finger_->Tap(popup_->gameObject()->FindChild("Panel/" + name))) << name; }

  int allowed = 0;

 private:
  platform::Harness h_;
  platform::App* app_ = nullptr;
  std::unique_ptr<platform::App::Scope> scope_;
  std::optional<testkit::Finger> finger_;
  RewardAttPopup* popup_ = nullptr;
};

TEST(RewardAttPopup, CloseRunsTheCallbackHidesStoresAndClearsTheStopFlag) {
  AttKit kit;
  EXPECT_FALSE(RewardAttPopup::GetHasRewardAttPopup());
  // Raised by hand so that the check after closing can see it being cleared.
  kit.ads().StopAutoPlayAd(true);
  kit.Open();
  kit.Tap("btnClose");
  EXPECT_EQ(kit.allowed, 1);
  EXPECT_FALSE(kit.shown());
  EXPECT_TRUE(kit.stored());
  EXPECT_TRUE(RewardAttPopup::GetHasRewardAttPopup());
  EXPECT_FALSE(kit.ads().IsStopAutoPlayAd());
  EXPECT_EQ(kit.settingsOpened(), 0u);
}

TEST(RewardAttPopup, CloseWithoutOpeningRunsNoCallback) {
  AttKit kit;
  kit.ads().StopAutoPlayAd(true);
  // No callback was ever handed over, so closing must cope with an empty one and still hide, store
  // and clear the flag.
  kit.popup().OnClose();
  EXPECT_FALSE(kit.shown());
  EXPECT_TRUE(kit.stored());
  EXPECT_FALSE(kit.ads().IsStopAutoPlayAd());
}

TEST(RewardAttPopup, ToSettingOpensThePageAndHoldsTheReturnAdForThatTripOnly) {
  AttKit kit;
  kit.Open();
  kit.Tap("btnToSetting");
  EXPECT_EQ(kit.settingsOpened(), 1u);
  EXPECT_FALSE(kit.shown());
  EXPECT_TRUE(kit.stored());
  // Leaving for the settings page does not count as an answer, so the callback stays unrun.
  EXPECT_EQ(kit.allowed, 0);
  EXPECT_TRUE(kit.ads().IsStopAutoPlayAd());
  // Pausing and resuming plays the trip to the settings page and back; the flag has to last until
  // the return.
  kit.app().SetPause(true);
  kit.app().SetPause(false);
  kit.harness().Step();
  EXPECT_FALSE(kit.ads().IsStopAutoPlayAd()) << "automatic ads resume after the trip";
}

class AuthorizationAnswer : public ::testing::TestWithParam<TrackingStatus> {};

TEST_P(AuthorizationAnswer, LogsItsLineAndRunsTheCallbackOncePerAnswer) {
  AttKit kit;
  testkit::LogCapture log;
  // The answer is set before the request, which then runs in each status the suite lists.
  platform::device::SimTrackingPrompt::Of(kit.app()).SetAnswer(GetParam());
  kit.Open();
  kit.popup().RequestAuthorization();
  // Ads are held while the prompt waits for its answer, and the second stepped below lets that
  // answer arrive.
  EXPECT_TRUE(kit.ads().IsStopAutoPlayAd());
  kit.harness().StepSeconds(1);
  EXPECT_EQ(log.Matching("AuthorizationStatus"), std::vector<std::string>{"AuthorizationStatus: " +
                                            std::string(platform::device::TrackingStatusName(GetParam()))});
  EXPECT_EQ(kit.allowed, 1);
  EXPECT_FALSE(kit.ads().IsStopAutoPlayAd());
  EXPECT_TRUE(kit.shown()) << "the answer does not hide the popup";
  EXPECT_FALSE(kit.stored()) << "nor store the flag";
}

INSTANTIATE_TEST_SUITE_P(Statuses, AuthorizationAnswer,
                         ::testing::Values(TrackingStatus::NotDetermined, TrackingStatus::Restricted,
                                           TrackingStatus::Denied, TrackingStatus::Authorized));

// $BRISORA_ATT_PNG keeps the picture.
TEST(AttPopups, DrawOverTheScreenWithTheirNamedParts) {
  AttKit kit(true);
  TrackingAttPopup* notice = BuildTrackingAttPopup(nullptr);
  ASSERT_TRUE(notice->infoText && notice->canvas);
  // The notice starts hidden, so the picture shows just the reward popup.
  EXPECT_FALSE(notice->canvas->activeSelf());
  kit.Open();
  kit.harness().Step();
  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("att_popup.png", "BRISORA_ATT_PNG");
  ASSERT_TRUE(platform::render::Renderer::Of(kit.app()).Screenshot(file).ok());
  auto shot = platform::render::Texture::Load(file);
  ASSERT_TRUE(shot.ok()) << shot.error();
  // The corner lies outside the panel and must be dark, with channels averaging under 67. The
  // other point, in the middle column of the 1080 wide picture, must be light, averaging above
  // 200.
  const auto corner = (*shot)->GetPixel(5, 5);
  const auto panel = (*shot)->GetPixel(540, 700);
  EXPECT_LT(corner.r + corner.g + corner.b, 200);
  EXPECT_GT(panel.r + panel.g + panel.b, 600);
}

}  // namespace
}  // namespace brisora
