/*
 * Checks how a Sequence places tweens, gaps and callbacks on one timeline and plays it forwards,
 * repeated or backwards. Most tests share the timeline from Build and act on one Transform,
 * stepping 0.05 s frames and comparing its position, its scale and a log of callbacks. The log
 * carries clock times, so it shows both the order of the callbacks and the frame in which some of
 * them ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::anim;

namespace {

struct SequenceTest : ::testing::Test {
  Harness h{0.05};
  App& app = h.AddApp();
  App::Scope scope{app};
  Transform& t = GameObject::Create("node")->transform();
  std::vector<std::string> log;

  // x to 1 (0.5 s), then y to 1 (0.5 s) joined by z to 1 (0.25 s), a 0.2 s gap, a callback;
  // another callback inserted at 0.1 s.
  Sequence Build() {
    // The resulting spans are x 0 to 0.5, y 0.5 to 1.0, scale 0.5 to 0.75, gap 1.0 to 1.2, with
    // "end" at 1.2. The gap follows the longer of the two joined tweens.
    Sequence s = Sequence::Create();
    s.Append(TweenLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(TweenLocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] { log.push_back("y"); }))
        .Join(TweenScaleX(t, 2, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([this] { log.push_back("end " + Now()); })
        .InsertCallback(0.1f, [this] { log.push_back("early " + Now()); });
    return s;
  }
  // Clock time in whole milliseconds, so a callback at 0.1 s logs "early 100".
  std::string Now() const { return std::to_string(app.clock().timeUs() / 1000); }
};

}  // namespace

TEST_F(SequenceTest, EntriesRunInTimelineOrder) {
  Sequence s = Build();
  s.OnComplete([this] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.2f);
  h.StepSeconds(0.25);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5);
  EXPECT_EQ(t.localPosition().y, 0);
  EXPECT_EQ(t.localScale().x, 1);
  // Now at 0.75 s: y is half way, while the shorter joined scale has just finished.
  h.StepSeconds(0.5);
  EXPECT_EQ(t.localPosition().x, 1);
  EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-5);
  EXPECT_EQ(t.localScale().x, 2);
  h.StepSeconds(0.45);
  EXPECT_EQ(t.localPosition().y, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"early 100", "y", "end 1200", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoEndsAtTheStart) {
  Sequence s = Build();
  s.SetLoops(2);
  // One pass lasts 1.2 s. For y and the scale to be back at their start values here, the new pass
  // must have rewound them, not only x.
  h.StepSeconds(1.45);  // 0.25 s into the second pass
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-5);
  EXPECT_EQ(t.localPosition().y, 0);
  EXPECT_EQ(t.localScale().x, 1);
  h.StepSeconds(0.95);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"early 100", "y", "end 1200", "early 1300", "y", "end 2400"}));

  t.set_localPosition({0, 0, 0});
  t.set_localScale({1, 1, 1});
  Sequence yoyo = Sequence::Create();
  yoyo.Append(TweenLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(TweenScaleX(t, 3, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // A pass lasts 1 s, so 1.25 s is 0.25 s into the way back, at 0.75 on the timeline: x still at
  // 1, the scale between 1 and 3.
  h.StepSeconds(1.25);  // backwards, half way through the scale
  EXPECT_EQ(t.localPosition().x, 1);
  EXPECT_NEAR(t.localScale().x, 2, 1e-5);
  h.StepSeconds(0.75);
  EXPECT_EQ(t.localPosition().x, 0);
  EXPECT_EQ(t.localScale().x, 1);
  EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, CompleteRunsTheRestAndKillFromACallbackIsSafe) {
  Sequence s = Build();
  h.StepSeconds(0.2);
  // The remaining callbacks run inside this call, so "end" logs 200, the current clock, and not
  // 1200. "early" has already run and is not repeated.
  EXPECT_TRUE(s.Complete());
  EXPECT_EQ(t.localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(t.localScale().x, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"early 100", "y", "end 200"}));

  Sequence k = Sequence::Create();
  // The callback sits at time 0 and kills the sequence that is running it. The move appended after
  // it must never start, so x keeps the 1 left by Complete.
  k.AppendCallback([&] { k.Kill(); }).Append(TweenLocalMoveX(t, 5, 0.5f));
  h.StepSeconds(0.5);
  EXPECT_FALSE(k.IsActive());
  EXPECT_EQ(t.localPosition().x, 1);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(SequenceTest, ATweenJoinsOnlyOneSequenceBeforeItRuns) {
  Tween move = TweenLocalMoveX(t, 1, 0.5f);
  Sequence a = Sequence::Create();
  Sequence b = Sequence::Create();
  a.Append(move);
  // Nothing is stepped in this test, so the durations are what show a refusal: b stays at 0.
  b.Append(move);  // refused: already driven by a
  b.Append(b);     // refused: itself
  EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
  EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
  a.AppendInterval(1);  // refused: placed already
  EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
  EXPECT_EQ(TweenManager::Instance().CountFor(&t), 0);  // driven by the sequence, not on its own
}
