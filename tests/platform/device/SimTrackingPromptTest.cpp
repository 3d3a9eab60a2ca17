/*
 * Makes two tracking requests before a frame runs and checks that one prompt serves both: each
 * callback hears Authorized, while the count and the trace show a single prompt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Harness.h"
#include "platform/device/SimTrackingPrompt.h"

using namespace platform;
using namespace platform::device;

TEST(SimTrackingPromptTest, PromptShowsOnceAndTheAnswerStays) {
  Harness h;
  App& app = h.AddApp();
  SimTrackingPrompt& sim = SimTrackingPrompt::Of(app);
  sim.SetAnswer(TrackingStatus::Authorized);
  std::vector<TrackingStatus> heard;
  TrackingPrompt::Of(app).Request([&](TrackingStatus s) { heard.push_back(s); });
  TrackingPrompt::Of(app).Request([&](TrackingStatus s) { heard.push_back(s); });
  h.Step();
  EXPECT_EQ(heard, (std::vector<TrackingStatus>{TrackingStatus::Authorized, TrackingStatus::Authorized}));
  EXPECT_EQ(sim.timesShown(), 1);
  // Pins the number behind Authorized, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(sim.status()), 3);
  EXPECT_EQ(app.trace().Matching("tracking"), (std::vector<std::string>{"tracking AUTHORIZED"}));
}
