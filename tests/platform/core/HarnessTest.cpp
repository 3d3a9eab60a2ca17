#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Harness.h"

using namespace platform;
using Wall = std::chrono::steady_clock;

namespace {

double SecondsSince(Wall::time_point t) { return std::chrono::duration<double>(Wall::now() - t).count(); }

}  // namespace

// A condition met by game time ends the wait on that frame: frames step by dt, none more.
TEST(Harness, RunUntilStopsOnTheFrameTheConditionHolds) {
  Harness h;
  h.AddApp();
  ASSERT_TRUE(h.RunUntil([&] { return h.seconds() >= 0.5; }, 600));
  EXPECT_DOUBLE_EQ(h.seconds(), 0.5);
  EXPECT_EQ(h.app().clock().frameCount(), 30);
}

// A worker thread slower than the frame budget (a loaded machine) is still waited for, within the
// wall budget; paced frames keep game time near real time meanwhile.
TEST(Harness, RunUntilWaitsOutTheWallBudgetForAWorkerThread) {
  Harness h;
  h.AddApp();
  h.set_wallBudget(10);
  std::atomic<bool> answered{false};
  const Wall::time_point start = Wall::now();
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    answered = true;
  });
  const bool done = h.RunUntil([&] { return answered.load(); }, 5);
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_LT(h.seconds(), 5 / 60.0 + SecondsSince(start) + 1);
}

// A condition that never holds gives up only once both budgets are spent.
TEST(Harness, RunUntilGivesUpAfterBothTheFrameAndTheWallBudget) {
  struct Case {
    int frames;
    double wallSeconds;
  };
  for (const Case& c : {Case{600, 0.05}, Case{3, 0.2}}) {
    Harness h;
    h.AddApp();
    h.set_wallBudget(c.wallSeconds);
    const Wall::time_point start = Wall::now();
    EXPECT_FALSE(h.RunUntil([] { return false; }, c.frames));
    EXPECT_GE(h.app().clock().frameCount(), c.frames);
    EXPECT_GE(SecondsSince(start), c.wallSeconds);
  }
}

TEST(Harness, StepUntilGivesUpAfterItsFramesWithoutWaitingOnTheClock) {
  Harness h;
  h.AddApp();
  const Wall::time_point start = Wall::now();
  EXPECT_FALSE(h.StepUntil([] { return false; }, 5));
  EXPECT_EQ(h.app().clock().frameCount(), 5);
  EXPECT_LT(SecondsSince(start), 5.0);
  EXPECT_TRUE(h.StepUntil([&] { return h.app().clock().frameCount() >= 7; }, 5));
}
