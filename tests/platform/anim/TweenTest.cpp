/*
 * Exercises single tweens from start to end: exact end values, loops, delays, time scale, killing,
 * destroyed targets and callbacks that change the set of running tweens. A test starts tweens on a
 * Transform, a fake UI target or a getter and setter pair, then steps the harness, which moves
 * them forward by 1/60 s a frame. The returned Tween is a handle for settings and queries, while
 * TweenManager finds running tweens by their target. Lambdas capture locals by reference, so those
 * locals must live as long as the tween that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Harness.h"
#include "tests/platform/anim/FakeTargets.h"

using namespace platform;
using namespace platform::anim;

namespace {

// Members initialise from top to bottom, so the scope is open before the object is created and
// before TweenManager::Instance() is called.
struct TweenTest : ::testing::Test {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  GameObject* go = GameObject::Create("node");
  Transform& t = go->transform();
  TweenManager& tweens = TweenManager::Instance();
};

}  // namespace

TEST_F(TweenTest, EveryKindHitsItsExactEndValue) {
  auto* graphic = go->AddComponent<fakes::Graphic>();
  fakes::Rect rect;
  fakes::Group group;
  fakes::Camera cam;
  float value = 0.3f;
  // Starts at 350 so that the rotate case crosses the full turn and must still end at exactly 10,
  // not 370.
  t.set_localEulerAngles({0, 0, 350});
  struct Case {
    std::string name;
    std::function<Tween()> start;
    std::function<bool()> atEnd;
  };
  const Vector3 to{0.1f, 0.7f, -0.3f};
  const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
  // The comparisons use == on purpose. 0.37 s is 22.2 frames, so no frame lands on the end, and an
  // interpolated last value would miss these targets.
  const std::vector<Case> cases = {
      {"move", [&] { return TweenMove(t, to, 0.37f); }, [&] { return t.position() == to; }},
      {"scale", [&] { return TweenScale(t, 1.3f, 0.37f).SetEase(Ease::OutElastic); },
       [&] { return t.localScale() == Vector3(1.3f, 1.3f, 1.3f); }},
      {"rotate", [&] { return TweenLocalRotate(t, {0, 0, 10}, 0.37f); },
       [&] { return t.localEulerAngles() == Vector3(0, 0, 10); }},
      {"colour", [&] { return TweenColor(*graphic, tint, 0.37f).SetEase(Ease::InOutBack); },
       [&] { return graphic->c == tint; }},
      {"fade", [&] { return TweenFade(*graphic, 0.15f, 0.37f); }, [&] { return graphic->c.a == 0.15f; }},
      {"group fade", [&] { return TweenFade(group, 0.15f, 0.37f); }, [&] { return group.a == 0.15f; }},
      {"fill", [&] { return TweenFill(*graphic, 0.33f, 0.37f).SetEase(Ease::OutBounce); },
       [&] { return graphic->fill == 0.33f; }},
      {"size", [&] { return TweenSizeDelta(rect, {123.4f, 0.1f}, 0.37f); },
       [&] { return rect.size == Vector2(123.4f, 0.1f); }},
      {"anchor", [&] { return TweenAnchorPosY(rect, -7.7f, 0.37f); }, [&] { return rect.pos.y == -7.7f; }},
      {"ortho", [&] { return TweenOrthoSize(cam, 7.3f, 0.37f).SetEase(Ease::OutCirc); },
       [&] { return cam.size == 7.3f; }},
      {"value", [&] { return To([&] { return value; }, [&](float v) { value = v; }, 0.9f, 0.37f); },
       [&] { return value == 0.9f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tween tw = c.start();
    // Five frames are about 0.083 s of 0.37 s, which shows that the end value is not applied
    // early. The wait that follows runs well past the end.
    h.Step(5);
    EXPECT_FALSE(c.atEnd());
    h.StepSeconds(0.37);
    EXPECT_TRUE(c.atEnd());
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  t.set_localEulerAngles({0, 0, 350});
  TweenLocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  // The short way from 350 to 10 is +20 degrees, so half way is 360; the long way round would pass
  // 180. The angle is read back without wrapping.
  h.StepSeconds(0.5);
  EXPECT_NEAR(t.localEulerAngles().z, 360, 1e-3);
  t.set_localEulerAngles({0, 0, 0});
  // The first tween is only half done and would go on writing to the same rotation. A plain kill
  // leaves the angle just set to 0 alone.
  TweenManager::Instance().Kill(&t);
  TweenLocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
  // Half of 720 is 360. Taking the short way, the tween would not turn at all, since 720 and 0 are
  // the same direction.
  h.StepSeconds(0.5);
  EXPECT_NEAR(t.localEulerAngles().z, 360, 1e-3);
}

TEST_F(TweenTest, KillSkipsTheCallbackUnlessCompleting) {
  int done = 0;
  auto start = [&] { return TweenLocalMoveX(t, 5, 1.0f).OnComplete([&] { ++done; }); };
  start();
  Transform& other = GameObject::Create("other")->transform();
  Tween untouched = TweenScale(other, 2.0f, 1.0f);
  h.StepSeconds(0.5);
  // Returns how many tweens were killed. Only those on this target count, so the scale on other is
  // not included.
  EXPECT_EQ(tweens.Kill(&t), 1);
  h.StepSeconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_LT(t.localPosition().x, 5);
  EXPECT_EQ(other.localScale().x, 2);  // another target's tween ran on

  start();
  h.Step();
  // With true, the end value and OnComplete are applied inside the call, with no further step
  // needed.
  EXPECT_EQ(tweens.Kill(&t, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t.localPosition().x, 5);

  // A tween that loops for ever cannot complete: it is only killed.
  TweenLocalMoveY(t, 1, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  h.Step(3);
  EXPECT_EQ(tweens.Kill(&t, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.CountFor(&t), 0);
}

TEST_F(TweenTest, LoopsAndYoyoCountPasses) {
  struct Case {
    int loops;
    LoopType type;
    float at06;      // value 0.6 s in (passes of 0.5 s from 0 to 1, linear)
    float final;
    double endsAt;   // seconds
  };
  // 0.6 s is 0.1 s into the second pass, or 0.2 of it: Restart reads 0.2 and Yoyo 1 - 0.2 = 0.8.
  // Under Yoyo an even number of passes ends back at 0, an odd number at 1.
  const Case cases[] = {
      {1, LoopType::Restart, 1.0f, 1.0f, 0.5},
      {3, LoopType::Restart, 0.2f, 1.0f, 1.5},
      {2, LoopType::Yoyo, 0.8f, 0.0f, 1.0},
      {3, LoopType::Yoyo, 0.8f, 1.0f, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
    float v = 0;
    int steps = 0, done = 0;
    Tween tw = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(c.loops, c.type)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++done; });
    h.StepSeconds(0.6);
    EXPECT_NEAR(v, c.at06, 1e-5);
    // Stops one frame before the end, so that the single Step below pins down the frame of
    // completion. The case with one pass was over at 0.5 s and has already reported done.
    h.StepSeconds(c.endsAt - 0.6 - 1.0 / 60);
    EXPECT_EQ(done, c.endsAt <= 0.6 ? 1 : 0);
    h.Step(1);
    EXPECT_EQ(done, 1);
    // The last pass counts as a step too, so OnStepComplete runs once for each loop.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(v, c.final);
  }

  float v = 0;
  Tween forever = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo);
  // Twenty passes take 10 s. The one after them runs forwards again, and 0.25 s is half of it.
  h.StepSeconds(10.25);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(forever.CompletedLoops(), 20);
  EXPECT_NEAR(v, 0.5f, 1e-5);
}

TEST_F(TweenTest, DelayRelativeAndUnscaledTime) {
  TweenLocalMoveX(t, 2, 0.3f).SetDelay(0.2f).SetRelative().SetEase(Ease::Linear);
  // Moved after the tween was made but before its delay ends. The start is read when the delay is
  // over, so the relative end is 1 + 2 = 3 and not 2.
  t.set_localPosition({1, 0, 0});
  h.StepSeconds(0.2);
  EXPECT_EQ(t.localPosition().x, 1);
  h.StepSeconds(0.15);
  EXPECT_NEAR(t.localPosition().x, 2, 1e-5);
  h.StepSeconds(0.15);
  EXPECT_EQ(t.localPosition().x, 3);

  Time::SetTimeScale(0);
  Transform& u = GameObject::Create("unscaled")->transform();
  TweenScale(t, 2.0f, 0.5f);
  // SetUpdate(true) makes this tween ignore the time scale, so it finishes while the one on t
  // stands still at scale 0.
  TweenScale(u, 2.0f, 0.5f).SetUpdate(true);
  h.StepSeconds(0.5);
  EXPECT_EQ(t.localScale().x, 1);
  EXPECT_EQ(u.localScale().x, 2);
}

TEST_F(TweenTest, DestroyedTargetStopsSilentlyAndOldHandlesStayInert) {
  int done = 0;
  Tween first = TweenMove(t, {1, 1, 1}, 0.5f).OnComplete([&] { ++done; });
  h.Step();
  app.DestroyImmediate(go);
  h.StepSeconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);

  // The slot is reused; the stale handle must not reach the new tween.
  float v = 0;
  Tween second = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  first.Kill();
  // If this reached the new tween, it would loop for ever and the last check would fail.
  first.SetLoops(-1);
  EXPECT_TRUE(second.IsActive());
  h.StepSeconds(0.5);
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  Transform& other = GameObject::Create("other")->transform();
  int chained = 0;
  TweenLocalMoveX(t, 1, 0.1f).OnComplete([&] {
    tweens.Kill(&other);
    TweenLocalMoveX(t, 2, 0.1f).OnComplete([&] { ++chained; });
  });
  // Killed after 0.1 s of its 1 s by the callback of another tween, so a step callback here means
  // that the kill did not take.
  Tween killed = TweenLocalMoveX(other, 1, 1.0f).OnStepComplete([&] { ADD_FAILURE(); });
  Tween self = TweenLocalMoveY(other, 1, 0.05f).SetLoops(-1);
  // Set after self exists so that the lambda can name it. It kills the tween from inside its own
  // callback, at the end of the first pass.
  self.OnStepComplete([&] { self.Kill(); });
  h.StepSeconds(0.1);
  EXPECT_EQ(t.localPosition().x, 1);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(self.IsActive());
  // The chained tween began in a callback on the last frame of the first one. It made no progress
  // in that frame and needs its own full 0.1 s.
  h.StepSeconds(0.1);
  EXPECT_EQ(t.localPosition().x, 2);
  EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndOnTheNextFrame) {
  auto* g = go->AddComponent<fakes::Graphic>();
  bool done = false;
  TweenFade(*g, 0, 0).OnComplete([&] { done = true; });
  EXPECT_EQ(g->c.a, 1);
  h.Step();
  EXPECT_EQ(g->c.a, 0);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, PunchShakeAndJumpEndWhereTheyShould) {
  t.set_localPosition({1, 2, 0});
  TweenPunchScale(t, {0.5f, 0.5f, 0}, 0.4f, 10, 1);
  float maxScale = 0;
  // 24 frames are the whole 0.4 s, so the scale must be back at exactly 1 after the loop.
  for (int i = 0; i < 24; ++i) {
    h.Step();
    maxScale = std::max(maxScale, t.localScale().x);
  }
  EXPECT_GT(maxScale, 1.1f);
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));

  float maxOffset = 0;
  TweenShakePosition(t, 0.5f, {0.3f, 0.3f, 0}, 20);
  for (int i = 0; i < 30; ++i) {
    h.Step();
    maxOffset = std::max(maxOffset, Vector3::Distance(t.localPosition(), {1, 2, 0}));
  }
  EXPECT_GT(maxOffset, 0.05f);
  // The strength is 0.3 on x and on y, so the furthest point is the corner at 0.3 * sqrt(2), with
  // the factor rounded up to 1.4143.
  EXPECT_LE(maxOffset, 0.3f * 1.4143f);
  EXPECT_EQ(t.localPosition(), Vector3(1, 2, 0));

  TweenJump(t, {3, 2, 0}, 1.0f, 2, 0.4f).SetEase(Ease::Linear);
  // Two hops in 0.4 s take 0.2 s each, so the first peak is at 0.1 s: y = 2 + 1 = 3, and x has
  // covered a quarter of the way from 1 to 3, which is 1.5.
  h.StepSeconds(0.1);  // top of the first hop
  EXPECT_NEAR(t.position().y, 3, 1e-4);
  EXPECT_NEAR(t.position().x, 1.5f, 1e-4);
  h.StepSeconds(0.3);
  EXPECT_EQ(t.position(), Vector3(3, 2, 0));
}
