/*
 * Takes the simulated ad mediation through loading, showing and finishing, and compares the
 * notifications it raises and the trace lines it writes. AdFixture subscribes before it
 * initialises the mediation and turns each notification into a string such as "closed rv", so one
 * vector shows what was raised and in which order. The tests step the harness before they read
 * that vector, while readiness, banner state and trace lines are also read straight after a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/SimAdMediation.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::ads;

namespace {

// An initialised mediation with one unit per format that logs every notification.
struct AdFixture {
  // Member order matters: app is taken from h, and sim from app, while the fixture is being
  // initialised.
  Harness h;
  App& app = h.AddApp();
  SimAdMediation& sim = SimAdMediation::Of(app);
  std::vector<std::string> heard;
  std::vector<Subscription> subs;

  AdFixture() {
    auto note = [this](std::string what) {
      // The label is captured by value because the parameter is gone once note has returned, long
      // before the handler runs.
      return [this, what](const std::string& u) { heard.push_back(what + " " + u); };
    };
    auto noteError = [this](std::string what) {
      return [this, what](const std::string& u, const std::string& e) { heard.push_back(what + " " + u + " " + e); };
    };
    subs.push_back(sim.initialized.Subscribe(note("initialized")));
    subs.push_back(sim.rewardedLoaded.Subscribe(note("loaded")));
    subs.push_back(sim.rewardedLoadFailed.Subscribe(noteError("loadfailed")));
    subs.push_back(sim.rewardReceived.Subscribe([this](const std::string& u, const std::string&, double n) {
      // The amount is a double; the cast makes it read "reward rv 1" instead of carrying decimals.
      heard.push_back("reward " + u + " " + std::to_string(static_cast<int>(n)));
    }));
    subs.push_back(sim.rewardedPlayFailed.Subscribe(noteError("playfailed")));
    subs.push_back(sim.rewardedExpired.Subscribe(note("expired")));
    subs.push_back(sim.rewardedClosed.Subscribe(note("closed")));
    subs.push_back(sim.interstitialShown.Subscribe(note("shown")));
    subs.push_back(sim.interstitialLoadFailed.Subscribe(noteError("ifailed")));
    sim.SetVideoSeconds(1);
    sim.RegisterRewardedUnits({"rv"});
    sim.RegisterInterstitialUnits({"is"});
    sim.RegisterBannerUnits({"bn"});
    sim.Initialize("rv");
    h.Step();
    // Drops what the set-up raised, so a test compares only the notifications it caused itself.
    heard.clear();
  }
  void LoadRewarded() {
    sim.LoadRewarded("rv");
    h.StepSeconds(0.5);
  }
};

}  // namespace

TEST(SimAdMediationTest, ScriptedRewardedOutcomesGiveTheirNotificationsAndTraceLines) {
  struct Case {
    RewardedOutcome outcome;
    std::vector<std::string> heard;
    const char* traced;
  };
  const Case cases[] = {
      {RewardedOutcome::Completed, {"loaded rv", "reward rv 1", "closed rv"}, "ad rewarded hearts completed"},
      {RewardedOutcome::Skipped, {"loaded rv", "closed rv"}, "ad rewarded hearts skipped"},
      {RewardedOutcome::Failed, {"loaded rv", "playfailed rv playback failed"}, "ad rewarded hearts failed"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the queued outcome, the log and the trace of one case out
    // of the next.
    AdFixture f;
    f.sim.QueueRewardedOutcome(c.outcome);
    f.LoadRewarded();
    ASSERT_TRUE(f.sim.IsRewardedReady("rv"));
    f.sim.ShowRewarded("rv", "hearts");
    // Showing uses up the loaded ad at once, not when the video ends.
    EXPECT_FALSE(f.sim.IsRewardedReady("rv"));
    f.h.StepSeconds(0.9);
    EXPECT_EQ(f.heard.size(), 1u) << "the video still plays";
    // 0.9 + 0.2 = 1.1 seconds passes the one-second video. Completed gives the reward before the
    // close, Skipped closes without a reward, and Failed reports the failure without a close.
    f.h.StepSeconds(0.2);
    EXPECT_EQ(f.heard, c.heard);
    EXPECT_EQ(f.app.trace().lines().back(), c.traced);
  }
}

TEST(SimAdMediationTest, NoFillLeavesNothingReadyAndShowingThenFails) {
  AdFixture f;
  f.sim.SetRewardedFill(false);
  f.LoadRewarded();
  EXPECT_FALSE(f.sim.IsRewardedReady("rv"));
  f.sim.ShowRewarded("rv", "quest");
  EXPECT_EQ(f.app.trace().lines().back(), "ad rewarded quest notready");
  f.h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loadfailed rv no fill", "playfailed rv not ready"}));

  f.heard.clear();
  // Fill is still off here, yet the reason is the missing registration and not "no fill".
  f.sim.LoadRewarded("unknown");
  f.h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loadfailed unknown unit not registered"}));
}

TEST(SimAdMediationTest, PresenterDecidesTheOutcomeOnce) {
  AdFixture f;
  std::function<void(RewardedOutcome)> finish;
  Presentation shown;
  f.sim.SetPresenter([&](const Presentation& p, std::function<void(RewardedOutcome)> fin) {
    shown = p;
    // Keeping the callback lets the test decide when the presentation ends, and call it twice.
    finish = std::move(fin);
  });
  f.LoadRewarded();
  f.sim.ShowRewarded("rv", "daily_deal");
  EXPECT_EQ(shown.placement, "daily_deal");
  EXPECT_EQ(shown.seconds, 1);
  f.h.StepSeconds(3);
  EXPECT_TRUE(f.sim.playing()) << "the overlay, not the clock, ends it";
  finish(RewardedOutcome::Skipped);
  // The first answer stands: if this one counted, a "reward rv 1" would appear in the log.
  finish(RewardedOutcome::Completed);
  f.h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded rv", "closed rv"}));
}

TEST(SimAdMediationTest, InterstitialsBannerExpiryAndLocation) {
  AdFixture f;
  f.sim.ShowInterstitial("is", "world_leave");  // nothing loaded: nothing shows
  f.sim.LoadInterstitial("is");
  f.LoadRewarded();
  // Expiry takes away the rewarded ad only; the interstitial loaded beside it can still be shown
  // on the next line.
  f.sim.Expire("rv");
  f.sim.ShowInterstitial("is", "world_leave");
  f.h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded rv", "expired rv", "shown is"}));
  EXPECT_FALSE(f.sim.IsRewardedReady("rv"));
  EXPECT_FALSE(f.sim.IsInterstitialReady("is"));

  f.sim.RequestBanner("bn", BannerPosition::TopCenter, 1080, 50);
  EXPECT_TRUE(f.sim.banner().visible);
  EXPECT_EQ(f.sim.banner().width, 1080);
  f.sim.HideBanner("bn");
  EXPECT_FALSE(f.sim.banner().visible);
  f.sim.SetLocationEnabled(false);
  // Two interstitial shows were asked for but only one is traced, because the first had nothing
  // loaded. Loading and expiring add no "ad " lines either.
  EXPECT_EQ(f.app.trace().Matching("ad "),
            (std::vector<std::string>{"ad interstitial world_leave", "ad banner show top-center 1080x50",
                                      "ad banner hide", "ad location off"}));
}
