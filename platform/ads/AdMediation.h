#pragma once
// Advertisement mediation as the game calls it: initialise with one ad-unit id, register the units
// of each format, load and show rewarded videos and interstitials, show and hide a banner. Every
// answer comes back as a notification on the main loop, in a later frame, carrying the unit id.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Event.h"

namespace platform::ads {

enum class BannerPosition { TopCenter, BottomCenter };

class AdMediation : public Service {
 public:
  using Units = std::vector<std::string>;

  static AdMediation& Instance();
  static AdMediation& Of(App& app);

  virtual void Initialize(std::string_view unitId) = 0;
  virtual void RegisterRewardedUnits(const Units& units) = 0;
  virtual void RegisterInterstitialUnits(const Units& units) = 0;
  virtual void RegisterBannerUnits(const Units& units) = 0;

  virtual bool IsRewardedReady(std::string_view unit) const = 0;
  virtual bool IsInterstitialReady(std::string_view unit) const = 0;
  virtual void LoadRewarded(std::string_view unit) = 0;
  virtual void LoadInterstitial(std::string_view unit) = 0;
  // `placement` names the moment for the record ("world_leave"); the mediation ignores it.
  virtual void ShowRewarded(std::string_view unit, std::string_view placement = {}) = 0;
  virtual void ShowInterstitial(std::string_view unit, std::string_view placement = {}) = 0;

  virtual void RequestBanner(std::string_view unit, BannerPosition position, int width, int height) = 0;
  virtual void HideBanner(std::string_view unit) = 0;
  virtual void SetLocationEnabled(bool enabled) = 0;

  // Notifications (unit id first).
  Event<const std::string&> initialized;
  Event<const std::string&> rewardedLoaded;
  Event<const std::string&, const std::string&> rewardedLoadFailed;      // error
  Event<const std::string&, const std::string&, double> rewardReceived;  // label, amount
  Event<const std::string&, const std::string&> rewardedPlayFailed;      // error
  Event<const std::string&> rewardedExpired;
  Event<const std::string&> rewardedClosed;
  Event<const std::string&> interstitialShown;
  Event<const std::string&, const std::string&> interstitialLoadFailed;  // error
};

}  // namespace platform::ads
