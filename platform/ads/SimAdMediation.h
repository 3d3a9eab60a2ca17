#pragma once
// Simulated mediation. Loads take `loadSeconds` of unscaled game time and fill unless the script
// says no fill. A rewarded video plays for `videoSeconds` and ends with the next scripted outcome
// (completed unless queued otherwise); with a presenter set (the windowed UI's countdown overlay)
// the presenter shows it and reports the outcome instead. Recorded in the trace:
// "ad rewarded <placement> completed|skipped|failed|notready", "ad interstitial <placement>",
// "ad banner show top-center <w>x<h>", "ad banner hide", "ad location on|off".

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/AdMediation.h"
#include "platform/device/DelayedCalls.h"

namespace platform::ads {

enum class RewardedOutcome { Completed, Skipped, Failed };

constexpr std::string_view RewardedOutcomeName(RewardedOutcome o) {
  switch (o) {
    case RewardedOutcome::Skipped:
      return "skipped";
    case RewardedOutcome::Failed:
      return "failed";
    default:
      return "completed";
  }
}

struct Presentation {
  std::string unit;
  std::string placement;
  double seconds = 0;
  RewardedOutcome outcome = RewardedOutcome::Completed;  // what the script asks for
};
using Presenter = std::function<void(const Presentation&, std::function<void(RewardedOutcome)> finish)>;

struct BannerState {
  bool visible = false;
  std::string unit;
  BannerPosition position = BannerPosition::TopCenter;
  int width = 0, height = 0;
};

class SimAdMediation : public AdMediation {
 public:
  explicit SimAdMediation(App& app);
  static SimAdMediation& Of(App& app);

  void Initialize(std::string_view unitId) override;
  void RegisterRewardedUnits(const Units& units) override { Register(rewarded_, units); }
  void RegisterInterstitialUnits(const Units& units) override { Register(interstitials_, units); }
  void RegisterBannerUnits(const Units& units) override { bannerUnits_ = units; }
  bool IsRewardedReady(std::string_view unit) const override { return IsReady(rewarded_, unit); }
  bool IsInterstitialReady(std::string_view unit) const override { return IsReady(interstitials_, unit); }
  void LoadRewarded(std::string_view unit) override { StartLoad(unit, true); }
  void LoadInterstitial(std::string_view unit) override { StartLoad(unit, false); }
  void ShowRewarded(std::string_view unit, std::string_view placement = {}) override;
  void ShowInterstitial(std::string_view unit, std::string_view placement = {}) override;
  void RequestBanner(std::string_view unit, BannerPosition position, int width, int height) override;
  void HideBanner(std::string_view unit) override;
  void SetLocationEnabled(bool enabled) override;

  // Scripting.
  void SetInitializeSeconds(double s) { initializeSeconds_ = s; }
  void SetLoadSeconds(double s) { loadSeconds_ = s; }
  void SetVideoSeconds(double s) { videoSeconds_ = s; }
  void SetRewardedFill(bool fill) { rewardedFill_ = fill; }
  void SetInterstitialFill(bool fill) { interstitialFill_ = fill; }
  void QueueRewardedOutcome(RewardedOutcome o) { outcomes_.push_back(o); }
  // A loaded rewarded video goes stale ("expired" notification).
  void Expire(std::string_view unit);
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

  bool ready() const { return initialized_; }
  bool playing() const { return playing_; }
  const BannerState& banner() const { return banner_; }
  bool locationEnabled() const { return location_; }

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
  };
  using UnitMap = std::map<std::string, Unit, std::less<>>;

  static void Register(UnitMap& map, const Units& units);
  static bool IsReady(const UnitMap& map, std::string_view unit);
  void StartLoad(std::string_view unit, bool rewarded);
  void FinishLoad(const std::string& unit, bool rewarded);
  void LoadFailed(const std::string& unit, bool rewarded, const std::string& error);
  RewardedOutcome NextOutcome();
  void Play(Presentation p);
  void Finish(const Presentation& p, RewardedOutcome outcome);

  App& app_;
  device::DelayedCalls calls_;
  UnitMap rewarded_, interstitials_;
  Units bannerUnits_;
  std::deque<RewardedOutcome> outcomes_;
  Presenter presenter_;
  BannerState banner_;
  double initializeSeconds_ = 0, loadSeconds_ = 0.5, videoSeconds_ = 5;
  bool rewardedFill_ = true, interstitialFill_ = true;
  bool initializing_ = false, initialized_ = false, playing_ = false, location_ = true;
  int showId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::ads
