/*
 * Checks when the ad manager shows interstitials, how it answers rewarded requests, and how it
 * handles the banner and the ad unit ids. Each test drives a kit with a simulated mediation and
 * stepped time, then counts ads, logged events or callback results. The timing cases sit on both
 * sides of a limit: 89 and 90 seconds between automatic ads, 6 and 7 seconds away from the app.
 */
#include "app/ads/AdManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "AdTestKit.h"
#include "platform/ui/RectTransform.h"

namespace brisora {
namespace {

using platform::ads::RewardedOutcome;

// One start state and the seconds waited before the request; shown is the expected count of both
// interstitials and logged events.
struct AutoCase {
  const char* name;
  AdStart start;
  double after;
  size_t shown;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the struct's
// bytes.
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }

class AutoAd : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoAd, ComesNinetySecondsAfterStartForPlayersWithAds) {
  const AutoCase& c = GetParam();
  AdTestKit kit(c.start);
  kit.Wait(c.after);
  kit.manager().PlayAutoAd(AutoAdType::world_leave);
  kit.harness().Step(2);
  EXPECT_EQ(kit.interstitials(), c.shown);
  EXPECT_EQ(kit.Events("show_interstitial_ads"), c.shown);
}

// The limit is inclusive: 89 seconds give no ad, 90 give one. The two 200-second cases are well
// past it, so their zero comes from the start state and not from the clock.
INSTANTIATE_TEST_SUITE_P(Cases, AutoAd,
                         ::testing::Values(AutoCase{"At89s", {}, 89, 0}, AutoCase{"At90s", {}, 90, 1},
                                           AutoCase{"NoAdsPlayer", {true, false}, 200, 0},
                                           AutoCase{"TestMode", {false, true}, 200, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoAd, SpacingRestartsEvenWhenNoInterstitialIsReady) {
  AdTestKit kit;
  kit.mediation().SetInterstitialFill(false);
  kit.harness().StepSeconds(1);  // the loaded one is still ready: show it, then none is refilled
  kit.Wait(90);
  kit.manager().PlayAutoAd(AutoAdType::minigame_end);
  kit.harness().StepSeconds(1);
  kit.Wait(89);
  kit.manager().PlayAutoAd(AutoAdType::minigame_end);
  kit.Wait(1);
  kit.manager().PlayAutoAd(AutoAdType::minigame_end);  // none ready: nothing shown, still counted
  kit.harness().Step(2);
  EXPECT_EQ(kit.interstitials(), 1u);
  // Three requests leave two events: the ad that was shown and the later request that found none
  // ready. The remaining request came too early and was not counted.
  EXPECT_EQ(kit.Events("show_interstitial_ads"), 2u);
  EXPECT_FALSE(kit.manager().IsStopAutoPlayAd());
}

// The stop value is handed to StopAutoPlayAd before the trip, and away is the length of the trip
// in seconds.
struct ReturnCase {
  const char* name;
  Scene scene;
  double away;
  bool stop;
  size_t shown;
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class ReturnAd : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnAd, NeedsSevenSecondsAwayOutsideTheTitle) {
  const ReturnCase& c = GetParam();
  AdTestKit kit({false, false, c.scene});
  // 100 seconds put the 90-second spacing behind, leaving the scene, the flag and the time away to
  // decide.
  kit.Wait(100);
  kit.manager().StopAutoPlayAd(c.stop);
  kit.Leave(c.away);
  EXPECT_EQ(kit.interstitials(), c.shown);
}

// Seven seconds are enough and six are not. The title and stop cases stay away for 30, so the
// length of the trip cannot be what holds the ad back.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnAd,
                         ::testing::Values(ReturnCase{"Away7s", Scene::LOBBY, 7, false, 1},
                                           ReturnCase{"Away6s", Scene::LOBBY, 6, false, 0},
                                           ReturnCase{"InTitle", Scene::TITLE, 30, false, 0},
                                           ReturnCase{"StopFlag", Scene::WORLD, 30, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnAd, OneTripWithTheFlagUntilReturnIsSkippedThenAdsResume) {
  AdTestKit kit;
  kit.Wait(100);
  kit.manager().StopAutoPlayAdUntilReturn();
  kit.Leave(30);
  EXPECT_EQ(kit.interstitials(), 0u);
  // The first return clears the flag itself, so the second trip of the same length shows an ad
  // without any further call.
  EXPECT_FALSE(kit.manager().IsStopAutoPlayAd());
  kit.Leave(30);
  EXPECT_EQ(kit.interstitials(), 1u);
}

// A bare component, needed only to give a reward callback an owner that can be destroyed or
// withdrawn.
struct Owner : platform::Behaviour<Owner> {};

// Collects every result in order, so a missing or repeated answer shows up in the comparison. The
// callback captures this object, which must outlive any call to it.
struct Answers {
  std::vector<CallbackResult> heard;
  AdManager::RewardCallback Callback() {
    return [this](CallbackResult r) { heard.push_back(r); };
  }
};

TEST(RewardedVideo, NoneReadyFailsAtOnceAndWarnsOnlyWhileALoadIsUnderWay) {
  AdTestKit kit;
  // Turning the fill off affects later loads only; the video already loaded can still play for the
  // first caller.
  kit.mediation().SetRewardedFill(false);
  kit.mediation().QueueRewardedOutcome(RewardedOutcome::Completed);
  Answers first;
  kit.manager().PlayRewardAD(first.Callback());  // the loaded video plays
  kit.harness().StepSeconds(6);
  // An assertion that ends the test here, since the second request means nothing unless the first
  // video was used up.
  ASSERT_EQ(first.heard, std::vector<CallbackResult>{CallbackResult::SUCCESS});
  // The next load failed and was requested again: a load is under way, nothing ready.
  Answers second;
  kit.manager().PlayRewardAD(second.Callback());
  EXPECT_EQ(second.heard, std::vector<CallbackResult>{CallbackResult::FAIL});
  EXPECT_TRUE(kit.WarningShown());
}

TEST(RewardedVideo, NoneReadyBeforeTheServiceStartsFailsAtOnceWithoutWarning) {
  AdStart start;
  // The service needs five simulated seconds to start, so the request below arrives before any
  // load can be under way.
  start.initializeSeconds = 5;
  AdTestKit kit(start);
  Answers a;
  kit.manager().PlayRewardAD(a.Callback());
  EXPECT_EQ(a.heard, std::vector<CallbackResult>{CallbackResult::FAIL});
  EXPECT_FALSE(kit.WarningShown());
  kit.harness().StepSeconds(6);
  // After six seconds the service has started, and the caller already told of the failure must not
  // be answered again.
  EXPECT_EQ(a.heard.size(), 1u);
}

// Pairs a simulated end of the video with the result the caller should hear; three outcomes map to
// two results.
struct WatchCase {
  const char* name;
  RewardedOutcome outcome;
  CallbackResult heard;
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class RewardedWatch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(RewardedWatch, ReportsOneOutcomeAndRestartsTheAutoAdClock) {
  const WatchCase& c = GetParam();
  AdTestKit kit;
  // After 200 seconds an automatic ad is already due, so the zero at the end shows that the
  // rewarded video restarted the clock.
  kit.Wait(200);
  kit.mediation().QueueRewardedOutcome(c.outcome);
  Answers a;
  kit.manager().PlayRewardAD(a.Callback());
  kit.harness().StepSeconds(6);
  // A later failed load does not reach the answered caller either.
  kit.mediation().SetRewardedFill(false);
  // Expiring the loaded video with the fill off provokes a failed load after the caller has had
  // its answer.
  kit.mediation().Expire(kit.manager().rewardedAdUnitIds.front());
  kit.harness().StepSeconds(2);
  EXPECT_EQ(a.heard, std::vector<CallbackResult>{c.heard});
  kit.Wait(89);
  kit.manager().PlayAutoAd(AutoAdType::customize_save);
  kit.harness().Step(2);
  EXPECT_EQ(kit.interstitials(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedWatch,
                         ::testing::Values(WatchCase{"Completed", RewardedOutcome::Completed, CallbackResult::SUCCESS},
                                           WatchCase{"Skipped", RewardedOutcome::Skipped, CallbackResult::FAIL},
                                           WatchCase{"PlayFailed", RewardedOutcome::Failed, CallbackResult::FAIL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideo, CallbackOfAGoneOrWithdrawnOwnerIsNotCalled) {
  // Each pass builds a fresh kit and ends the ownership another way: first by destroying the
  // owner's object, then by an explicit withdrawal with the object still alive.
  for (bool withdraw : {false, true}) {
    AdTestKit kit;
    auto* screen = platform::GameObject::Create("Screen");
    auto* owner = screen->AddComponent<Owner>();
    Answers a;
    kit.manager().PlayRewardAD(owner, a.Callback());
    if (withdraw) {
      kit.manager().WithdrawRewardCallback(owner);
    } else {
      kit.app().Destroy(screen);
    }
    kit.harness().StepSeconds(6);
    EXPECT_TRUE(a.heard.empty()) << "withdraw " << withdraw;
    // The manager must also let go of the callback, not merely stay silent.
    EXPECT_FALSE(kit.manager().hasRewardCallback());
  }
}

TEST(Banner, ShownOncePerRunAndHiddenWithAnEventWhenAdsAreBought) {
  AdTestKit kit;
  int disabled = 0;
  kit.manager().OnDisableBannerEvent.Add([&] { ++disabled; });
  kit.manager().SetActiveBannder(true);
  // The repeated call must not show the banner a second time, which the count of one below checks.
  kit.manager().SetActiveBannder(true);
  EXPECT_EQ(kit.Count("ad banner show"), 1u);
  EXPECT_TRUE(kit.mediation().banner().visible);
  EXPECT_EQ(kit.mediation().banner().height, 50);
  EXPECT_TRUE(kit.Object("bannerCanvas")->activeSelf());
  const auto size = kit.Object("bannerCanvas/bannerImage")->GetComponent<platform::ui::RectTransform>()->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 1080);
  // The 50-unit banner height is scaled from a width of 320 to the canvas width of 1080, giving
  // 168.75.
  EXPECT_FLOAT_EQ(size.y, 1080 * 50 / 320.0f);
  EXPECT_EQ(disabled, 0);

  // The purchase is recorded before the banner is switched off. Two calls follow, yet one hide and
  // one event are expected.
  kit.user().userData.isNoAds = true;
  kit.manager().SetActiveBannder(false);
  kit.manager().SetActiveBannder(false);
  EXPECT_EQ(kit.Count("ad banner hide"), 1u);
  EXPECT_FALSE(kit.mediation().banner().visible);
  EXPECT_FALSE(kit.Object("bannerCanvas")->activeSelf());
  EXPECT_EQ(disabled, 1);
}

TEST(Banner, NeverRequestedForAnAdFreePlayer) {
  // The first start value marks the player as ad-free, as in the NoAdsPlayer case above.
  AdTestKit kit({true});
  kit.manager().SetActiveBannder(false);
  EXPECT_EQ(kit.Count("ad banner"), 0u);
  EXPECT_FALSE(kit.Object("bannerCanvas")->activeSelf());
}

TEST(AdUnits, ComeFromTheResourceAsOne32DigitHexIdPerFormat) {
  AdTestKit kit;
  const std::regex hex("[0-9a-f]{32}");
  for (const auto* list : {&kit.manager().rewardedAdUnitIds, &kit.manager().interstitialAdUnitIds,
                           &kit.manager().bannerAdUnitIds}) {
    // Ends the test on an empty list, because front below needs an element.
    ASSERT_EQ(list->size(), 1u);
    // regex_match must cover the whole string, so a longer id or one with capital letters fails.
    EXPECT_TRUE(std::regex_match(list->front(), hex)) << list->front();
  }
  EXPECT_TRUE(kit.mediation().IsRewardedReady(kit.manager().rewardedAdUnitIds.front()));
}

}  // namespace
}  // namespace brisora
