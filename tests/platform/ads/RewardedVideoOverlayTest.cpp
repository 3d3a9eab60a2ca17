/*
 * Steps a two-second overlay on the harness clock and checks that its callback gets the scripted
 * outcome at the end of the countdown, or Skipped when the close button is tapped first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/RewardedVideoOverlay.h"
#include "platform/core/Harness.h"
#include "tests/common/Finger.h"

using namespace platform;
using namespace platform::ads;

TEST(RewardedVideoOverlayTest, CountsDownToTheScriptedOutcomeOrSkipsOnClose) {
  Harness h;
  App& app = h.AddApp();
  App::Scope s(app);
  testkit::Finger finger(h, app);
  std::optional<RewardedOutcome> got;
  Presentation p{"unit", "place", 2.0, RewardedOutcome::Completed};
  RewardedVideoOverlay::Show(p, [&](RewardedOutcome o) { got = o; });
  h.StepSeconds(1.0);
  ASSERT_NE(app.Find("AdCountdown"), nullptr);
  EXPECT_FALSE(got);
  // 1.0 + 1.1 = 2.1 seconds, just past the video's 2.0.
  h.StepSeconds(1.1);
  EXPECT_EQ(got, RewardedOutcome::Completed);
  EXPECT_EQ(app.Find("RewardedVideoOverlay"), nullptr);

  got.reset();
  RewardedVideoOverlay::Show(p, [&](RewardedOutcome o) { got = o; });
  h.Step();
  ASSERT_TRUE(finger.Tap("AdClose", 0));
  h.StepSeconds(3.0);
  EXPECT_EQ(got, RewardedOutcome::Skipped);  // once, not completed afterwards
}
