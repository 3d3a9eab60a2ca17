/*
 * Checks events and their owned or scoped handlers, then the random generator and the command line
 * parser. Handlers append to a log or a counter, so both their order and a missing call can be
 * seen. A handler leaves an event when it is removed by id, when its Subscription ends, or when
 * the event finds its owner gone during Add or Invoke. Captured shared_ptrs show through their use
 * count whether a dropped handler was really released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CommandLine.h"
#include "platform/core/Event.h"
#include "platform/core/Harness.h"
#include "platform/core/Random.h"

using namespace platform;

// Round 1 starts with a, b and s registered: a removes b and adds a late handler, then s runs.
// Leaving the block drops s. In round 2, a runs, followed by the late handler from round 1; the
// one added in round 2 is not reached.
TEST(EventTest, CallsInSubscribeOrderAndToleratesChangesDuringACall) {
  Event<int> ev;
  std::vector<std::string> log;
  // Captured by reference because b is added after a. In round 2 the id names a handler already
  // removed, and Remove must tolerate that.
  uint64_t second = 0;
  ev.Add([&](int v) {
    log.push_back("a" + std::to_string(v));
    ev.Remove(second);                                          // removed before it is reached
    ev.Add([&](int w) { log.push_back("late" + std::to_string(w)); });  // not called this round
  });
  second = ev.Add([&](int v) { log.push_back("b" + std::to_string(v)); });
  {
    Subscription scoped = ev.Subscribe([&](int v) { log.push_back("s" + std::to_string(v)); });
    ev.Invoke(1);
  }
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "s1", "a2", "late2"}));
}

// The subscription outlives its event, so Reset must not reach into the event and only has to end
// up inactive.
TEST(EventTest, SubscriptionOutlivingEventIsHarmless) {
  Subscription s;
  {
    Event<> ev;
    s = ev.Subscribe([] {});
    EXPECT_EQ(ev.Count(), 1u);
  }
  s.Reset();
  EXPECT_FALSE(s.active());
}

TEST(EventTest, HandlerOfAGoneOwnerIsDroppedUnrunAndReleased) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  GameObject* panel = GameObject::Create("panel");
  GameObject* popup = GameObject::Create("popup");
  auto captured = std::make_shared<int>(0);  // held by the popup's handler while it is registered
  Event<int> ev;
  std::vector<std::string> log;
  ev.Add(panel, [&](int v) {
    log.push_back("panel" + std::to_string(v));
    if (v == 1) Destroy(popup);  // the popup's handler, later in this round, must not run
  });
  ev.Add(popup, [&log, captured](int v) { log.push_back("popup" + std::to_string(v)); });
  Subscription plain = ev.Subscribe([&](int v) { log.push_back("plain" + std::to_string(v)); });
  EXPECT_EQ(ev.Count(), 3u);

  ev.Invoke(1);
  // Only the local reference is left, so the handler's closure was destroyed during Invoke and not
  // just skipped.
  EXPECT_EQ(captured.use_count(), 1);  // the slot went with the round
  EXPECT_EQ(ev.Count(), 2u);
  Destroy(panel);
  // After the sweep the panel object no longer exists, so Invoke must notice the gone owner
  // without touching it.
  h.Step();  // swept
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"panel1", "plain1", "plain2"}));
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, GoneOwnersDoNotPileUpInAnEventNeverInvoked) {
  Event<> ev;
  auto keep = std::make_shared<int>(0);
  int calls = 0;
  ev.Add(keep, [&] { ++calls; });
  auto captured = std::make_shared<int>(0);
  for (int i = 0; i < 1000; ++i) {
    auto owner = std::make_shared<int>(i);
    ev.Add(owner, [captured] {});
  }  // each owner is gone by the next Add
  // Without clean-up in Add the count would be 1001. The bound leaves room for gone handlers to be
  // dropped in batches.
  EXPECT_LT(captured.use_count(), 40);
  {
    auto owner = std::make_shared<int>(0);
    Subscription s = ev.Subscribe(owner, [&] { ++calls; });
    ev.Invoke();
  }
  ev.Invoke();
  // keep's handler ran in both rounds and the scoped one in the first only: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ev.Count(), 1u);
}

// Two generators with equal seeds must give equal sequences. The integer range leaves out its
// upper end, so (3, 7) yields 3 to 6; the float range may reach both ends.
TEST(RandomTest, RangesAndSeeding) {
  Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.RangeInt(3, 7);
    EXPECT_EQ(v, b.RangeInt(3, 7));
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    sawHigh |= v == 6;
    const float f = a.RangeFloat(-1.0f, 1.0f);
    // The result is not needed, but b must make the same draws as a, or the next integers would
    // differ.
    b.RangeFloat(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower end.
  EXPECT_EQ(a.RangeInt(5, 5), 5);
}

TEST(CommandLineTest, ParsesOptionsAndRefusesBadOnes) {
  std::string err;
  auto c = CommandLine::Parse({"--headless", "--frames", "120", "--trace", "--data-dir", "/tmp/x", "--seed", "7",
                               "--size", "270x480"},
                              err);
  ASSERT_TRUE(c) << err;
  EXPECT_TRUE(c->headless);
  EXPECT_EQ(c->frames, 120);
  EXPECT_TRUE(c->trace);
  EXPECT_EQ(c->dataDir, "/tmp/x");
  EXPECT_EQ(c->seed.value(), 7u);
  EXPECT_EQ(c->width, 270);
  for (auto bad : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "x"}, {"--seconds", "-1"}, {"--bogus"}, {"--size", "12"}}) {
    // Cleared for each case, so an old message cannot stand in for one the parser failed to set.
    err.clear();
    EXPECT_FALSE(CommandLine::Parse(bad, err));
    EXPECT_FALSE(err.empty());
  }
  // A run that could never reach its end is refused, not started.
  for (const char* seconds : {"nan", "inf", "-inf", "1e400", "1e13"}) {
    err.clear();
    EXPECT_FALSE(CommandLine::Parse({"--seconds", seconds}, err)) << seconds;
    EXPECT_NE(err.find("from 0 to 1e9"), std::string::npos) << err;
  }
  // The limit itself is accepted. 1e13 above is finite but beyond it, while 1e400 does not fit a
  // double.
  EXPECT_EQ(CommandLine::Parse({"--seconds", "1e9"}, err)->seconds, 1e9);
}
