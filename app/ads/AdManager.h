#pragma once
// The advertisement service over the mediation: rewarded videos that report to a kept callback,
// automatic interstitials at least 90 s apart (never for advertisement-free players or in test
// mode), the return advertisement after at least 7 s in the background, and the top banner, once
// per run. One per App, on an object kept across scenes (BuildAdManager makes it).
//
// Beyond the plain steps: each PlayRewardAD call hears exactly one outcome (a watched video's later
// close is not a second, failing answer), a callback passed with an owner is dropped once the
// owner is gone, and the unit ids come from the resource "Ads/AdUnits".

#include <functional>
#include <string>
#include <vector>

#include "app/ads/AutoAdType.h"
#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Image.h"

namespace brisora {

class AdManager : public platform::Behaviour<AdManager> {
 public:
  using RewardCallback = std::function<void(CallbackResult)>;
  using DeviceClock = std::function<platform::data::DateTime()>;

  static constexpr double autoAdDuration = 90;
  static constexpr double kReturnAdAbsenceSeconds = 7;
  static constexpr int kBannerHeight = 50;

  AdManager() = default;
  AdManager(const AdManager&) = delete;

  static AdManager* Instance();

  void PlayRewardAD(RewardCallback callack);
  // The same, with the callback dropped once `owner` is destroyed.
  void PlayRewardAD(const platform::Component* owner, RewardCallback callack);
  void PlayRewardAD();
  // Drops the kept callback when `owner` passed it (a screen closing early).
  void WithdrawRewardCallback(const platform::Component* owner);

  void PlayInterstitialAd();
  void PlayAutoAd(AutoAdType _adType);
  void SetActiveBannder(bool isActive);

  bool IsStopAutoPlayAd() const { return isStopAutoPlayAd; }
  void set_IsStopAutoPlayAd(bool b) { isStopAutoPlayAd = b; }
  void StopAutoPlayAd(bool _b) { isStopAutoPlayAd = _b; }
  // Sets the stop flag for one trip out of the app (a settings page with no completion callback):
  // the coming back is skipped and clears the flag.
  void StopAutoPlayAdUntilReturn();

  // Banner height on screen for the current screen width: width x 50 / 320.
  static float BannerBackdropHeight();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  std::vector<std::string> rewardedAdUnitIds;
  std::vector<std::string> interstitialAdUnitIds;
  std::vector<std::string> bannerAdUnitIds;
  platform::Weak<platform::GameObject> bannerCanvas;  // scene
  platform::Weak<platform::ui::Image> bannerImage;    // scene
  platform::Event<> OnDisableBannerEvent;

  bool isRewardAdsLoading = false;
  bool showBanner = false;
  bool isStopAutoPlayAd = false;
  platform::data::DateTime lastAutoPlayDateTime;
  platform::data::DateTime focusOutTime;  // the zero date until the first leave
  // The device clock; tests replace it.
  DeviceClock deviceClock = [] { return platform::data::DateTime::Now(); };

  bool hasRewardCallback() const { return static_cast<bool>(rvCallback_); }

 private:
  const std::string& RewardedUnit() const;
  const std::string& InterstitialUnit() const;
  const std::string& BannerUnit() const;
  bool RewardedReady() const;
  void RequestRewardAds();
  void RequestInterstitialAds();
  void Answer(CallbackResult r);
  void OnRewardedEnded();
  void OnInterstitialEnded();
  void Subscribe();
  void SetBannerBackdrop(bool shown);

  RewardCallback rvCallback_;
  platform::Weak<platform::Component> rvOwner_;
  bool rvOwned_ = false;
  bool clearStopOnReturn_ = false;
  std::vector<platform::Subscription> subscriptions_;
};

}  // namespace brisora
