/*
 * Steps a simulated app frame by frame and logs when delayed callbacks fire, whether they were set
 * by next frame, frame count or seconds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/device/DelayedCalls.h"

using namespace platform;
using namespace platform::device;

TEST(DelayedCallsTest, CallsRunInLaterFramesInOrderAndDieWithTheirOwner) {
  Harness h;  // 1/60 s frames
  App& app = h.AddApp();
  std::vector<std::string> log;
  // Held in an optional so the test can destroy it while a call is still pending.
  std::optional<DelayedCalls> calls(std::in_place, app);
  calls->NextFrame([&] {
    log.push_back("a");
    calls->NextFrame([&] { log.push_back("c"); });  // asked inside a call: a later frame again
  });
  calls->NextFrame([&] { log.push_back("b"); });
  calls->AfterSeconds(0.1, [&] { log.push_back("0.1s"); });
  calls->AfterFrames(3, [&] { log.push_back("3f"); });
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  h.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "3f"}));
  // This reaches frame 5, about 0.083 s; the 0.1 s call is due at frame 6.
  h.Step(2);
  EXPECT_EQ(log.size(), 4u);
  h.Step();
  EXPECT_EQ(log.back(), "0.1s");

  calls->NextFrame([&] { log.push_back("lost"); });
  calls.reset();
  h.Step(2);
  EXPECT_EQ(log.back(), "0.1s");
}
