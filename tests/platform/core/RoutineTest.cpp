/*
 * Checks when routines start, resume and end relative to the app's frames. StartCoroutine runs a
 * routine up to its first wait, and each harness step then resumes those whose wait is over. The
 * routines write to counters or logs owned by the test, which is read between steps. Stopping,
 * deactivating or destroying the owner ends its routines for good, while Invoke timers carry on
 * when the object is inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

struct Runner : Behaviour<Runner> {};

struct Fixture : ::testing::Test {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  GameObject* go = GameObject::Create("runner");
  Runner* r = go->AddComponent<Runner>();
};

// The routine keeps a reference, not a copy, so the caller's variable must exist until the routine
// ends or is stopped.
Routine WaitThenMark(float seconds, int& resumedFrame) {
  co_await WaitForSeconds(seconds);
  resumedFrame = Time::frameCount();
}

Routine Leaf(std::vector<int>& log) {
  log.push_back(1);
  co_await NextFrame{};
  log.push_back(2);
  co_await NextFrame{};
  log.push_back(3);
}

Routine Parent(std::vector<int>& log) {
  log.push_back(0);
  co_await Leaf(log);
  log.push_back(4);
}

// Counts before it waits, so StartCoroutine itself gives the first tick and n steps make n + 1.
Routine Forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await NextFrame{};
  }
}

Routine NestedForever(int& ticks) { co_await Forever(ticks); }

}  // namespace

using RoutineTest = Fixture;

// Each case steps to one frame before the expected one, then once more. As a float, 0.8f is
// slightly above 0.8, so an exact comparison in double after 48 frames of 1/60 s would resume a
// frame late.
TEST_F(RoutineTest, SecondsWaitResumesOnTheFrameWhereTimeHasPassed) {
  struct Case {
    float seconds;
    double dt;
    int frame;
  };
  // 0.5 s at 1/60 s is exactly 30 frames; 0.3 s at 0.02 s is 15; zero still waits a frame.
  for (Case c : {Case{0.5f, 1.0 / 60, 30}, Case{0.3f, 0.02, 15}, Case{0.0f, 1.0 / 60, 1}, Case{0.8f, 1.0 / 60, 48}}) {
    Harness hh(c.dt);
    App& a = hh.AddApp();
    App::Scope s(a);
    auto* rr = GameObject::Create("x")->AddComponent<Runner>();
    int resumed = -1;
    rr->StartCoroutine(WaitThenMark(c.seconds, resumed));
    hh.Step(c.frame - 1);
    EXPECT_EQ(resumed, -1) << c.seconds;
    hh.Step(1);
    EXPECT_EQ(resumed, c.frame) << c.seconds;
  }
}

// Parent logs 0 and enters Leaf at once, which logs 1. When Leaf ends in the second step, Parent
// goes on in that same frame, so 3 and 4 appear together.
TEST_F(RoutineTest, StartRunsToFirstWaitAndNestedRoutinesRunInline) {
  std::vector<int> log;
  RoutineHandle handle = r->StartCoroutine(Parent(log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  h.Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2}));
  h.Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(handle.done());
}

// Both counters reach 1 + 2 = 3. Stopping b's handle leaves a running to 4, and StopAllCoroutines
// ends the outer routine together with the one it awaits.
TEST_F(RoutineTest, StopAllStopsNestedAndHandleStopsOne) {
  int a = 0, b = 0;
  r->StartCoroutine(NestedForever(a));
  RoutineHandle hb = r->StartCoroutine(Forever(b));
  h.Step(2);
  EXPECT_EQ(a, 3);
  hb.Stop();
  h.Step();
  EXPECT_EQ(b, 3);
  EXPECT_EQ(a, 4);
  r->StopAllCoroutines();
  h.Step(3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatedOrDestroyedOwnerNeverResumes) {
  int ticks = 0;
  r->StartCoroutine(Forever(ticks));
  go->SetActive(false);
  go->SetActive(true);  // reactivating does not bring the routine back
  h.Step(2);
  EXPECT_EQ(ticks, 1);

  int ticks2 = 0;
  r->StartCoroutine(Forever(ticks2));
  // A destroyed object still gets Update in its last frame, but its routines do not resume in it:
  // ticks2 keeps the 1 from the start.
  Destroy(go);
  h.Step(3);
  EXPECT_EQ(ticks2, 1);
  EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutine) {
  int ticks = 0;
  go->SetActive(false);
  // The routine body must not run even to its first wait, so ticks stays 0.
  EXPECT_FALSE(r->StartCoroutine(Forever(ticks)).running());
  EXPECT_EQ(ticks, 0);
}

TEST_F(RoutineTest, ConditionEndOfFrameFixedAndOtherRoutineWaits) {
  bool flag = false;
  std::vector<std::string> log;
  // The lambdas are named locals because a lambda coroutine reaches its captures through the
  // closure object, which must still exist whenever the routine resumes.
  auto until = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    log.push_back("until");
  };
  auto endOfFrame = [&]() -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await WaitForEndOfFrame{};
      log.push_back("eof" + std::to_string(Time::frameCount()));
    }
  };
  int fixedSteps = 0;
  auto fixed = [&]() -> Routine {
    while (true) {
      co_await WaitForFixedUpdate{};
      ++fixedSteps;
    }
  };
  r->StartCoroutine(until());
  RoutineHandle eof = r->StartCoroutine(endOfFrame());
  auto waiter = [&]() -> Routine {
    co_await eof;
    log.push_back("after-eof");
  };
  r->StartCoroutine(waiter());
  r->StartCoroutine(fixed());
  h.Step();  // frame 1: end of frame runs once
  flag = true;
  h.Step();  // frame 2
  // In frame 2 the condition is checked before the end-of-frame waits, so until precedes eof2. The
  // routine waiting on eof resumes a frame later.
  EXPECT_EQ(log, (std::vector<std::string>{"eof1", "until", "eof2"}));
  h.Step();
  EXPECT_EQ(log.back(), "after-eof");
  h.Step(57);  // 1 s in 1/60 steps = 50 fixed steps of 0.02 s
  EXPECT_EQ(fixedSteps, 50);
}

TEST_F(RoutineTest, InvokeAndRepeatingKeepRunningWhileInactiveAndCancel) {
  int once = 0, repeated = 0;
  // Unlike routines, these timers survive SetActive(false). The repeating one fires at about
  // 0.017, 0.267, 0.517 and 0.767 s; a fifth call would come after the 1 s stepped here.
  r->Invoke([&] { ++once; }, 0.5f);
  r->InvokeRepeating([&] { ++repeated; }, 0.0f, 0.25f);
  go->SetActive(false);
  h.StepSeconds(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);  // a frame after the start, then every 0.25 s
  r->CancelInvoke();
  h.StepSeconds(1.0);
  EXPECT_EQ(repeated, 4);
}

TEST_F(RoutineTest, ExceptionStopsOnlyThatRoutine) {
  int ticks = 0;
  auto thrower = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  r->StartCoroutine(thrower());
  r->StartCoroutine(Forever(ticks));
  // The exception is thrown in the first of these steps and must not leave Step. The other routine
  // reaches 1 + 3 = 4 ticks and is the one still counted.
  h.Step(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(app.routines().Count(), 1u);
}

TEST_F(RoutineTest, TimeScaleSlowsScaledWaitsOnly) {
  int scaled = -1, real = -1;
  auto realWait = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    real = Time::frameCount();
  };
  Time::SetTimeScale(0.5f);
  r->StartCoroutine(WaitThenMark(0.5f, scaled));
  r->StartCoroutine(realWait());
  // 60 frames are 1 s of real time but 0.5 s at half scale, so the realtime wait ends at frame 30
  // and the scaled one at frame 60.
  h.Step(60);
  EXPECT_EQ(real, 30);
  EXPECT_EQ(scaled, 60);
}
