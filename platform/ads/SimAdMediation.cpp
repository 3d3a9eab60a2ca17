#include "platform/ads/SimAdMediation.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/ServiceOf.h"

namespace platform::ads {

SimAdMediation::SimAdMediation(App& app) : app_(app), calls_(app) {}

SimAdMediation& SimAdMediation::Of(App& app) { return device::SimOf<SimAdMediation, AdMediation>(app); }

void SimAdMediation::Initialize(std::string_view unitId) {
  if (initializing_) return;
  initializing_ = true;
  calls_.AfterSeconds(initializeSeconds_, [this, id = std::string(unitId)] {
    initialized_ = true;
    initialized.Invoke(id);
  });
}

void SimAdMediation::Register(UnitMap& map, const Units& units) {
  for (const std::string& u : units) map.try_emplace(u);
}

bool SimAdMediation::IsReady(const UnitMap& map, std::string_view unit) {
  auto it = map.find(unit);
  return it != map.end() && it->second.ready;
}

void SimAdMediation::StartLoad(std::string_view unitView, bool rewarded) {
  std::string unit(unitView);
  UnitMap& map = rewarded ? rewarded_ : interstitials_;
  auto it = map.find(unit);
  const char* refusal = it == map.end() ? "unit not registered" : !initialized_ ? "not initialised" : nullptr;
  if (refusal) {
    calls_.NextFrame([this, unit, rewarded, refusal] { LoadFailed(unit, rewarded, refusal); });
    return;
  }
  if (it->second.loading || it->second.ready) return;
  it->second.loading = true;
  calls_.AfterSeconds(loadSeconds_, [this, unit, rewarded] { FinishLoad(unit, rewarded); });
}

void SimAdMediation::FinishLoad(const std::string& unit, bool rewarded) {
  Unit& u = (rewarded ? rewarded_ : interstitials_)[unit];
  u.loading = false;
  if (!(rewarded ? rewardedFill_ : interstitialFill_)) {
    LoadFailed(unit, rewarded, "no fill");
    return;
  }
  u.ready = true;
  if (rewarded) rewardedLoaded.Invoke(unit);
}

void SimAdMediation::LoadFailed(const std::string& unit, bool rewarded, const std::string& error) {
  if (rewarded) {
    rewardedLoadFailed.Invoke(unit, error);
  } else {
    interstitialLoadFailed.Invoke(unit, error);
  }
}

RewardedOutcome SimAdMediation::NextOutcome() {
  if (outcomes_.empty()) return RewardedOutcome::Completed;
  const RewardedOutcome o = outcomes_.front();
  outcomes_.pop_front();
  return o;
}

void SimAdMediation::ShowRewarded(std::string_view unitView, std::string_view placement) {
  std::string unit(unitView);
  std::string where(placement.empty() ? unitView : placement);
  auto it = rewarded_.find(unit);
  if (playing_ || it == rewarded_.end() || !it->second.ready) {
    app_.trace().Emit("ad", "rewarded " + where + " notready");
    calls_.NextFrame([this, unit] { rewardedPlayFailed.Invoke(unit, "not ready"); });
    return;
  }
  it->second.ready = false;
  Play({unit, where, videoSeconds_, NextOutcome()});
}

void SimAdMediation::Play(Presentation p) {
  playing_ = true;
  const int show = ++showId_;
  std::weak_ptr<bool> alive = alive_;
  // The outcome lands in a later frame whoever reports it, and only once.
  auto finish = [this, alive, show, p](RewardedOutcome outcome) {
    if (alive.expired() || show != showId_ || !playing_) return;
    playing_ = false;
    calls_.NextFrame([this, p, outcome] { Finish(p, outcome); });
  };
  if (presenter_) {
    presenter_(p, finish);
  } else {
    calls_.AfterSeconds(p.seconds, [finish, outcome = p.outcome] { finish(outcome); });
  }
}

void SimAdMediation::Finish(const Presentation& p, RewardedOutcome outcome) {
  app_.trace().Emit("ad", "rewarded " + p.placement + " " + std::string(RewardedOutcomeName(outcome)));
  switch (outcome) {
    case RewardedOutcome::Completed:
      rewardReceived.Invoke(p.unit, "Reward", 1.0);
      rewardedClosed.Invoke(p.unit);
      break;
    case RewardedOutcome::Skipped:
      rewardedClosed.Invoke(p.unit);
      break;
    case RewardedOutcome::Failed:
      rewardedPlayFailed.Invoke(p.unit, "playback failed");
      break;
  }
}

void SimAdMediation::Expire(std::string_view unitView) {
  auto it = rewarded_.find(unitView);
  if (it == rewarded_.end() || !it->second.ready) return;
  it->second.ready = false;
  calls_.NextFrame([this, unit = std::string(unitView)] { rewardedExpired.Invoke(unit); });
}

void SimAdMediation::ShowInterstitial(std::string_view unitView, std::string_view placement) {
  auto it = interstitials_.find(unitView);
  if (it == interstitials_.end() || !it->second.ready) return;
  it->second.ready = false;
  app_.trace().Emit("ad", "interstitial " + std::string(placement.empty() ? unitView : placement));
  calls_.NextFrame([this, unit = std::string(unitView)] { interstitialShown.Invoke(unit); });
}

void SimAdMediation::RequestBanner(std::string_view unit, BannerPosition position, int width, int height) {
  if (std::find(bannerUnits_.begin(), bannerUnits_.end(), unit) == bannerUnits_.end()) {
    Log::Warning("banner request for an unregistered unit");
    return;
  }
  banner_ = {true, std::string(unit), position, width, height};
  app_.trace().Emit("ad", std::string("banner show ") +
                              (position == BannerPosition::TopCenter ? "top-center " : "bottom-center ") +
                              std::to_string(width) + "x" + std::to_string(height));
}

void SimAdMediation::HideBanner(std::string_view unit) {
  if (!banner_.visible || banner_.unit != unit) return;
  banner_.visible = false;
  app_.trace().Emit("ad", "banner hide");
}

void SimAdMediation::SetLocationEnabled(bool enabled) {
  location_ = enabled;
  app_.trace().Emit("ad", enabled ? "location on" : "location off");
}

}  // namespace platform::ads
