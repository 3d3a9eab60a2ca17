/*
 * Runs the advertisements on top of the AdMediation singleton. Awake loads the unit ids; Start
 * registers them, subscribes to the mediation's events and sets the clock for automatic
 * interstitials. From then on the handlers for a shown, closed or failed advertisement request the
 * next one. A rewarded showing keeps one callback, and its owner if there is one, until Answer
 * takes both. Rewarded videos and interstitials share isStopAutoPlayAd, which makes
 * OnApplicationPause ignore a trip out of the app.
 */
#include "app/ads/AdManager.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "records/online/PlayerRecord.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdUnits.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

const std::string kNoUnit;

// Falls back to the namespace-scope kNoUnit, so the returned reference does not dangle when the
// list is empty.
const std::string& First(const std::vector<std::string>& units) { return units.empty() ? kNoUnit : units.front(); }

// With no current player the answer is false, so advertisements count as on until a record exists.
bool NoAds() {
  const PlayerRecord* player = PlayerRecord::Current();
  return player && player->Data().isNoAds;
}

platform::ads::AdMediation& Mediation() { return platform::ads::AdMediation::Instance(); }

}  // namespace

AdManager* AdManager::Instance() {
  return platform::App::CurrentSingleton<AdManager>();
}

// The ids must be in place before Start, which registers them and passes the first rewarded id to
// Initialize.
void AdManager::Awake() {
  app().services().ClaimSingleton(this);
  platform::ads::AdUnits units = platform::ads::AdUnits::Load(app());
  rewardedAdUnitIds = std::move(units.rewarded);
  interstitialAdUnitIds = std::move(units.interstitial);
  bannerAdUnitIds = std::move(units.banner);
}

void AdManager::OnDestroy() {
  // The handlers capture this, so the subscriptions must not outlive the object.
  subscriptions_.clear();
  app().services().ReleaseSingleton(this);
}

void AdManager::Start() {
  platform::ads::AdMediation& m = Mediation();
  m.Initialize(RewardedUnit());
  m.RegisterRewardedUnits(rewardedAdUnitIds);
  m.RegisterInterstitialUnits(interstitialAdUnitIds);
  m.RegisterBannerUnits(bannerAdUnitIds);
  Subscribe();
  // Counts the start like an automatic showing, so PlayAutoAd returns early during the first 90
  // seconds.
  lastAutoPlayDateTime = deviceClock();
}

void AdManager::Subscribe() {
  platform::ads::AdMediation& m = Mediation();
  subscriptions_.clear();
  subscriptions_.push_back(m.initialized.Subscribe(this, [this](const std::string&) {
    // Clearing the flag first lets RequestRewardAds start a load instead of taking its popup
    // branch.
    isRewardAdsLoading = false;
    RequestRewardAds();
    RequestInterstitialAds();
  }));
  subscriptions_.push_back(m.rewardedLoaded.Subscribe(this, [this](const std::string&) { isRewardAdsLoading = false; }));
  subscriptions_.push_back(m.rewardReceived.Subscribe(this, [this](const std::string&, const std::string&, double) {
    Answer(CallbackResult::SUCCESS);
    OnRewardedEnded();
  }));
  subscriptions_.push_back(m.rewardedLoadFailed.Subscribe(this, [this](const std::string&, const std::string&) {
    isRewardAdsLoading = false;
    isStopAutoPlayAd = false;
    Answer(CallbackResult::FAIL);
    RequestRewardAds();
  }));
  // Copied into three handlers, because failed playback, close and expiry all end a showing in the
  // same way.
  auto ended = [this] {
    Answer(CallbackResult::FAIL);
    OnRewardedEnded();
  };
  subscriptions_.push_back(m.rewardedPlayFailed.Subscribe(this, [ended](const std::string&, const std::string&) { ended(); }));
  subscriptions_.push_back(m.rewardedClosed.Subscribe(this, [ended](const std::string&) { ended(); }));
  subscriptions_.push_back(m.rewardedExpired.Subscribe(this, [ended](const std::string&) { ended(); }));
  subscriptions_.push_back(m.interstitialShown.Subscribe(this, [this](const std::string&) { OnInterstitialEnded(); }));
  subscriptions_.push_back(
      m.interstitialLoadFailed.Subscribe(this, [this](const std::string&, const std::string&) { OnInterstitialEnded(); }));
}

const std::string& AdManager::RewardedUnit() const { return First(rewardedAdUnitIds); }
const std::string& AdManager::InterstitialUnit() const { return First(interstitialAdUnitIds); }
const std::string& AdManager::BannerUnit() const { return First(bannerAdUnitIds); }

bool AdManager::RewardedReady() const { return Mediation().IsRewardedReady(RewardedUnit()); }

// Has three outcomes: a load still running brings up the popup, a video already there needs
// nothing, and otherwise one load starts. A second request during a load therefore gets the popup,
// not a second load.
void AdManager::RequestRewardAds() {
  const bool ready = RewardedReady();
  if (isRewardAdsLoading && !ready) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_ad_fail_title"),
                            LanguageManager::TranslateLanguage("popup_ad_fail_contents"));
    return;
  }
  if (isRewardAdsLoading || ready) return;
  isRewardAdsLoading = true;
  Mediation().LoadRewarded(RewardedUnit());
}

void AdManager::RequestInterstitialAds() {
  if (!Mediation().IsInterstitialReady(InterstitialUnit())) Mediation().LoadInterstitial(InterstitialUnit());
}

// One answer per PlayRewardAD call: the callback is taken before it runs, so a close that follows
// the reward, or a later failed load, finds nothing to call.
void AdManager::Answer(CallbackResult r) {
  RewardCallback callback = std::move(rvCallback_);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
  // hasRewardCallback relies on that.
  rvCallback_ = nullptr;
  // Worked out before the owner fields are reset: an owner was given, but its weak reference is
  // now empty.
  const bool ownerGone = rvOwned_ && !rvOwner_;
  rvOwned_ = false;
  rvOwner_.Reset();
  // Runs last, with the fields already cleared, so the callback may itself call PlayRewardAD and
  // have its new callback kept.
  if (callback && !ownerGone) callback(r);
}

// Can run twice for one video, on the reward and again on the close. The flag is cleared before
// the request so that the second run does not raise the popup about a load still in progress.
void AdManager::OnRewardedEnded() {
  isRewardAdsLoading = false;
  isStopAutoPlayAd = false;
  RequestRewardAds();
}

void AdManager::OnInterstitialEnded() {
  RequestInterstitialAds();
  isStopAutoPlayAd = false;
}

void AdManager::PlayRewardAD(RewardCallback callack) {
  rvCallback_ = std::move(callack);
  rvOwned_ = false;
  rvOwner_.Reset();
  if (!RewardedReady()) {
    Answer(CallbackResult::FAIL);
    RequestRewardAds();
    return;
  }
  // A rewarded video also restarts the 90-second gap, so an automatic interstitial does not follow
  // right behind it.
  lastAutoPlayDateTime = deviceClock();
  Mediation().ShowRewarded(RewardedUnit());
  isRewardAdsLoading = false;
}

// The one-argument form resets the owner fields, so they are filled in after it returns, and only
// if the callback was not already answered with FAIL for want of a ready video.
void AdManager::PlayRewardAD(const platform::Component* owner, RewardCallback callack) {
  PlayRewardAD([callack = std::move(callack), owner = platform::Weak<platform::Component>(
                                                  const_cast<platform::Component*>(owner))](CallbackResult r) {
    if (owner && callack) callack(r);
  });
  if (rvCallback_) {  // still waiting: keep the owner so that a withdrawal finds it
    rvOwned_ = owner != nullptr;
    rvOwner_.Reset(const_cast<platform::Component*>(owner));
  }
}

void AdManager::PlayRewardAD() {
  // Checked before the callback is cleared, so a call with no video ready leaves a waiting
  // callback in place.
  if (!RewardedReady()) {
    RequestRewardAds();
    return;
  }
  rvCallback_ = nullptr;  // this showing belongs to no caller
  Mediation().ShowRewarded(RewardedUnit());
  isRewardAdsLoading = false;
}

void AdManager::WithdrawRewardCallback(const platform::Component* owner) {
  // The owner must match, so one screen cannot withdraw a callback that another one passed.
  if (rvOwned_ && rvOwner_.get() == owner) {
    rvCallback_ = nullptr;
    rvOwned_ = false;
    rvOwner_.Reset();
  }
}

void AdManager::PlayInterstitialAd() {
  if (!Mediation().IsInterstitialReady(InterstitialUnit())) return;
  // Set before the showing, so that a pause it causes is not taken for the player leaving;
  // OnInterstitialEnded clears it.
  isStopAutoPlayAd = true;
  Mediation().ShowInterstitial(InterstitialUnit());
}

void AdManager::PlayAutoAd(AutoAdType _adType) {
  const PlayerRecord* player = PlayerRecord::Current();
  if (player && (player->Data().isNoAds || player->IsTestMode())) return;
  const platform::data::DateTime now = deviceClock();
  // With the last showing at 12:00:00, a call at 12:01:29 is 89 s later and returns, while one at
  // 12:01:30 goes on.
  if (now.SecondsSince(lastAutoPlayDateTime) < autoAdDuration) return;
  lastAutoPlayDateTime = now;
  PlayInterstitialAd();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->EventLog("show_interstitial_ads", "ads_type", AutoAdTypeName(_adType));
}

void AdManager::StopAutoPlayAdUntilReturn() {
  isStopAutoPlayAd = true;
  clearStopOnReturn_ = true;
}

void AdManager::OnApplicationPause(bool paused) {
  // While the flag is set, neither the leave time nor the return is handled. After
  // StopAutoPlayAdUntilReturn the pause passes through here untouched, and the resume clears both
  // flags.
  if (isStopAutoPlayAd) {
    if (!paused && clearStopOnReturn_) {
      isStopAutoPlayAd = false;
      clearStopOnReturn_ = false;
    }
    return;
  }
  const PlayerRecord* player = PlayerRecord::Current();
  if (!player || player->CurrentScene() == Scene::TITLE) return;
  const platform::data::DateTime now = deviceClock();
  if (paused) {
    focusOutTime = now;
    return;
  }
  // Seven seconds away is enough and six is not, but PlayAutoAd still applies its own 90-second
  // gap.
  if (now.SecondsSince(focusOutTime) >= kReturnAdAbsenceSeconds) PlayAutoAd(AutoAdType::return_app);
}

float AdManager::BannerBackdropHeight() {
  // A width of 1080 gives 1080 x 50 / 320 = 168.75; the cast to float comes first, so the fraction
  // is kept.
  return static_cast<float>(platform::render::Screen::width()) * kBannerHeight / 320.0f;
}

void AdManager::SetBannerBackdrop(bool shown) {
  if (bannerCanvas) bannerCanvas->SetActive(shown);
  if (bannerImage)
    bannerImage->rectTransform()->set_sizeDelta(
        {static_cast<float>(platform::render::Screen::width()), BannerBackdropHeight()});
}

void AdManager::SetActiveBannder(bool isActive) {
  if (NoAds()) {
    if (bannerCanvas) bannerCanvas->SetActive(false);
    // The event fires only when a requested banner is taken down, so repeated calls for an
    // advertisement-free player do not raise it again.
    if (showBanner) {
      Mediation().HideBanner(BannerUnit());
      showBanner = false;
      OnDisableBannerEvent.Invoke();
    }
    return;
  }
  // Once a banner has been requested, further calls stop here whatever isActive says.
  if (showBanner) return;
  showBanner = true;
  SetBannerBackdrop(isActive);
  Mediation().RequestBanner(BannerUnit(), platform::ads::BannerPosition::TopCenter, platform::render::Screen::width(),
                            kBannerHeight);
  if (!isActive) OnDisableBannerEvent.Invoke();
}

}  // namespace brisora
