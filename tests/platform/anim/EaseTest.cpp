/*
 * Checks the easing curves as plain functions, through a running tween and by name. EaseValue is
 * compared with known sample values, then OutBack is driven through TweenScale on the harness
 * clock to show that its overshoot reaches the target object. The last test covers EaseNamed,
 * which turns text into an enumerator or nothing.
 */
#include "platform/anim/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/anim/Tweens.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::anim;

TEST(EaseTest, CurvesMatchTheStandardFormulasAtSamplePoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Values worked out from the published easing equations (Back overshoot 1.70158, Elastic
  // periods 0.3 and 0.45).
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  // As an example, InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and OutBack
  // mirrors it as 1.0876975. The samples allow for float rounding, but both ends must be exact,
  // even for curves that leave the 0 to 1 range on the way.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f);
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
  }
  // Shape parameters: a larger overshoot swings further.
  EXPECT_LT(EaseValue(Ease::OutBack, 0.5f, 3.0f), EaseValue(Ease::OutBack, 0.5f) + 0.2f);
  // Overshoot 3 gives 1 + 0.25 * (3 - 4 * 0.5) = 1.25, above the default 1.0877 but within the 0.2
  // margin checked before.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.5f, 3.0f), EaseValue(Ease::OutBack, 0.5f));
}

TEST(EaseTest, OutBackGrowPeaksNearFiftyEightPercent) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  Transform& t = GameObject::Create("pop")->transform();
  t.set_localScale({0, 0, 0});
  TweenScale(t, 1.0f, 0.5f).SetEase(Ease::OutBack);
  float peak = 0, peakTime = 0;
  // At 60 frames a second the 0.5 s tween takes 30 frames. The curve tops out at 0.58 * 30 = 17.4,
  // between two frames, hence the loose tolerance on the time.
  for (int frame = 1; frame <= 30; ++frame) {
    h.Step();
    if (t.localScale().x > peak) {
      peak = t.localScale().x;
      peakTime = frame / 60.0f;
    }
  }
  EXPECT_NEAR(peak, 1.10f, 0.005f);
  EXPECT_NEAR(peakTime / 0.5f, 0.58f, 0.03f);
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST(EaseTest, NamesAreTheEnumeratorNames) {
  const struct {
    const char* name;
    std::optional<Ease> ease;
  } cases[] = {{"Linear", Ease::Linear},       {"InSine", Ease::InSine},       {"OutQuad", Ease::OutQuad},
               {"InOutCubic", Ease::InOutCubic}, {"OutBounce", Ease::OutBounce}, {"InOutElastic", Ease::InOutElastic},
               {"inSine", std::nullopt},        {"InOut", std::nullopt},        {"", std::nullopt}};
  // Names must match whole and in case: "inSine" and the bare prefix "InOut" give nullopt.
  for (const auto& c : cases) EXPECT_EQ(EaseNamed(c.name), c.ease) << c.name;
}
