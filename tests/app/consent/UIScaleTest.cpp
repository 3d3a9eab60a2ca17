/*
 * Steps one panel through two showings and checks its growth: below 0.3 at first, a peak near 1.10
 * at about 58% of actionTime, then exactly 1 with tweenUpdate cleared.
 */
#include "app/consent/UIScale.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"

namespace brisora {
namespace {

TEST(UIScale, GrowsWithOvershootAndEndsAtFullSizeEachTimeShown) {
  platform::Harness h(0.02);  // one fixed step a frame
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto* go = platform::GameObject::Create("Panel");
  auto* scale = go->AddComponent<UIScale>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_LT(go->transform().localScale().x, 0.3f) << "starts from nothing";
    float peak = 0, peakAt = 0;
    // Forty steps of 0.02 s cover 0.8 s, which must outlast the growth for the end checks to hold.
    for (int i = 1; i <= 40; ++i) {
      h.Step();
      const float s = go->transform().localScale().x;
      if (s > peak) peak = s, peakAt = i * 0.02f;
    }
    EXPECT_NEAR(peak, 1.10f, 0.01f);
    EXPECT_NEAR(peakAt / scale->actionTime, 0.58f, 0.05f);
    EXPECT_EQ(go->transform().localScale().x, 1.0f);
    EXPECT_FALSE(scale->tweenUpdate);
    go->SetActive(false);
    go->SetActive(true);
  }
}

}  // namespace
}  // namespace brisora
