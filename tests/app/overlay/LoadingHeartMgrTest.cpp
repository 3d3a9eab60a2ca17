/*
 * Checks the hearts that fly on the loading panel and the loading text with its counting dots. The
 * heart manager keeps its hearts in a list, adds to it when the requested count rises and uses
 * hidden hearts again before it makes new ones. The tests step the harness and compare positions,
 * active counts and the number of callbacks over time.
 */
#include "app/overlay/LoadingHeartMgr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/overlay/DataProcessingCanvas.h"
#include "app/overlay/LoadingText.h"
#include "platform/core/Harness.h"
#include "platform/ui/Label.h"

using namespace brisora;
using platform::GameObject;

namespace {

struct HeartTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  GameObject* canvas = BuildDataProcessingCanvas();
  LoadingHeartMgr* hearts = nullptr;

  // The root and the panel both start switched off, and a heart is active in the hierarchy only if
  // all its parents are, so both are switched on before the manager is used.
  HeartTest() {
    GameObject* root = canvas->FindChild("dataLoadingObj");
    root->SetActive(true);
    GameObject* panel = root->FindChild("DataProcessingLoadingProgressPanel");
    panel->SetActive(true);
    hearts = panel->FindChild("heartMgr")->GetComponent<LoadingHeartMgr>();
  }
};

TEST_F(HeartTest, RisingCountAddsOneHeartPerStepAndReusesHiddenOnes) {
  hearts->PlayHeartEffect(0);
  EXPECT_TRUE(hearts->heartEffectList.empty());
  for (int n = 1; n <= 6; ++n)
    for (int frame = 0; frame < 3; ++frame) {
      // Each count is asked for in three frames running; only the first call may add a heart, the
      // repeats must change nothing.
      hearts->PlayHeartEffect(n);
      h.Step();
      EXPECT_EQ(hearts->ActiveHeartCount(), n);
      EXPECT_EQ(hearts->heartEffectList.size(), static_cast<size_t>(n));
    }
  hearts->StopEffect();
  EXPECT_EQ(hearts->ActiveHeartCount(), 0);
  hearts->PlayHeartEffect(4);  // not more than were made: nothing
  EXPECT_EQ(hearts->ActiveHeartCount(), 0);
  hearts->PlayHeartEffect(8);  // 8 - 6 made: two flights, on hidden hearts first
  EXPECT_EQ(hearts->ActiveHeartCount(), 2);
  // Both flights found hidden hearts, so the list did not grow.
  EXPECT_EQ(hearts->heartEffectList.size(), 6u);
}

TEST_F(HeartTest, FlightsLast2Or3SecondsAndEndAboveTheStart) {
  hearts->PlayHeartEffect(12);
  const platform::Vector3 start = hearts->startPositionTr->transform().position();
  // Indexed by a heart's place in the list, so the list must not grow beyond the 12 hearts asked
  // for.
  std::vector<int> legFrames(12, 0);
  std::vector<int> lengths;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    for (size_t i = 0; i < hearts->heartEffectList.size(); ++i) {
      LoadingHeartEffect* heart = hearts->heartEffectList[i].get();
      const platform::Vector3 p = heart->transform().position();
      // Offsets run from -80 to 79 sideways and from 0 to 349 upwards; the extra half unit leaves
      // room for rounding.
      EXPECT_GE(p.x, start.x - 80.5f);
      EXPECT_LE(p.x, start.x + 79.5f);
      EXPECT_GE(p.y, start.y - 0.5f);
      EXPECT_LE(p.y, start.y + 349.5f);
      // An arrival closes the count of one flight. Setting it to zero starts the heart's next
      // flight afresh and keeps further arrived frames from adding empty flights.
      if (heart->arrived()) {
        EXPECT_GE(p.y, start.y + 99.5f) << "ends 100 to 349 above its start";
        if (legFrames[i] > 0) lengths.push_back(legFrames[i]);
        legFrames[i] = 0;
      } else {
        ++legFrames[i];
      }
    }
    h.Step();
  }
  // More flights than hearts means that at least one heart took off again after arriving.
  ASSERT_GT(lengths.size(), 12u);
  // At 60 frames a second, 120 frames are 2 s and 180 are 3 s, with two frames of slack.
  for (int frames : lengths) EXPECT_TRUE(std::abs(frames - 120) <= 2 || std::abs(frames - 180) <= 2) << frames;
}

TEST_F(HeartTest, GatherFreezesThenFliesBackAndCallsBackAfterOneSecond) {
  hearts->PlayHeartEffect(5);
  // Shorter than the shortest flight of 2 s, so the hearts are gathered while under way.
  h.StepSeconds(1.2);
  std::vector<platform::Vector3> before;
  for (auto& heart : hearts->heartEffectList) before.push_back(heart->transform().position());
  int calls = 0;
  hearts->GatherHeart([&] { ++calls; });
  // Up to 0.45 s the hearts must hang still; by 0.9 s all are back and hidden, and the callback
  // follows before 1.05 s.
  h.StepSeconds(0.45);
  for (size_t i = 0; i < before.size(); ++i) {
    const platform::Vector3 p = hearts->heartEffectList[i]->transform().position();
    EXPECT_NEAR(p.x, before[i].x, 0.01f);
    EXPECT_NEAR(p.y, before[i].y, 0.01f);
  }
  h.StepSeconds(0.45);
  EXPECT_EQ(hearts->ActiveHeartCount(), 0) << "each heart hides when it is back";
  EXPECT_EQ(calls, 0);
  h.StepSeconds(0.15);
  EXPECT_EQ(calls, 1);
}

TEST_F(HeartTest, EndEffectFadesOutAndCallsBack) {
  hearts->PlayHeartEffect(3);
  h.StepSeconds(1);
  int calls = 0;
  hearts->PlayerEndEffect([&] { ++calls; });
  h.StepSeconds(0.4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(hearts->ActiveHeartCount(), 0);
}

TEST(LoadingTextTest, ShowsLoadingAtOnceThenCountsDots) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  GameObject* root = GameObject::Create("SwitchScene");
  GameObject* text = BuildLoadingText(root);
  auto* label = text->GetComponentInChildren<platform::ui::Label>();
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    // The first sample is taken before any step, so the text has to be there as soon as it is
    // built.
    seen.push_back(label->text());
    h.StepSeconds(0.3);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

}  // namespace
