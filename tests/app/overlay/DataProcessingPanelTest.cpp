/*
 * Drives the data processing overlay, mostly through the static manager calls, and checks which
 * objects are shown, what they say and when an end action runs. A progress call gives a text and a
 * target percentage, the shown value climbs to it over the following frames, and a requested end
 * waits until 100 is reached before it runs its action and removes the panel. The block panel
 * instead shows a text with counting dots and closes at once. The fixture builds a fresh canvas in
 * an app scope for each test, and the last test renders the panel and samples points of the
 * picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/overlay/DataProcessingCanvas.h"
#include "app/overlay/DataProcessingLoadingProgressPanel.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "tests/common/TempDir.h"
#include "app/widgets/UiPalette.h"
#include "tests/common/ScreenPicture.h"

using namespace brisora;
using platform::GameObject;
using Type = DataProcessingPanelType;

namespace {

// The members depend on their order: the scope has to be active before the canvas is built, and
// the panel is looked up in that canvas. The panel is held weakly because it removes itself at its
// end, and tests read the pointer afterwards.
struct OverlayTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  GameObject* canvas = BuildDataProcessingCanvas();
  platform::Weak<DataProcessingLoadingProgressPanel> progress =
      canvas->FindChild("dataLoadingObj/DataProcessingLoadingProgressPanel")
          ->GetComponent<DataProcessingLoadingProgressPanel>();

  GameObject* Obj(const std::string& path) const { return canvas->FindChild(path); }
  // Counts parents too, so a panel that is on under a hidden root is not shown. Tests that need
  // the panel's own switch read activeSelf instead.
  bool Shown(const std::string& path) const {
    GameObject* go = Obj(path);
    return go && go->activeInHierarchy();
  }
  // The path must name an existing object with a label, since neither lookup is checked before it
  // is used.
  std::string Label(const std::string& path) const {
    return Obj(path)->GetComponent<platform::ui::Label>()->text();
  }
  std::string PercentText() const { return Label("dataLoadingObj/DataProcessingLoadingProgressPanel/txtPercentNum"); }
};

TEST_F(OverlayTest, EverythingStartsHidden) {
  h.Step();
  EXPECT_FALSE(Shown("dataLoadingObj"));
  // With the root hidden, Shown would be false whatever the panel's own state, so the panel's own
  // flag is read here.
  EXPECT_FALSE(Obj("dataLoadingObj/DataProcessingBlockPanel")->activeSelf());
  EXPECT_FALSE(Obj("dataLoadingObj/DataProcessingLoadingProgressPanel")->activeSelf());
}

TEST_F(OverlayTest, ProgressRunsItsStagesInOrderAndEndsOnceAt100) {
  // The title's and the backend load's stages; each is given once the shown value has caught up.
  const std::vector<std::pair<int, std::string>> stages = {
      {30, "Checking sign-in"}, {40, "Making up"}, {50, "Making up"}, {70, "Making up"},
      {80, "Making up"},        {90, "Making up"}, {100, "Joining the server"}};
  int ends = 0;
  std::string percentAtEnd;
  std::vector<std::string> infos;
  std::vector<int> shown;
  for (const auto& [percent, text] : stages) {
    DataProcessingPanelManager::CallDataProcessing(Type::LOAING_PROGRESS, text, percent);
    if (percent == 100) DataProcessingPanelManager::DoneProcessingData(Type::LOAING_PROGRESS, [&] {
        ++ends;
        percentAtEnd = PercentText();
      });
    // Steps until the value has passed the target, the panel is gone or 600 frames are over. For
    // target 30 the loop goes on while the value is at most 30, so the next stage never comes
    // early.
    for (int f = 0; f < 600 && progress && progress->curPercentValue <= percent; ++f) {
      h.Step();
      // The step may have removed the panel, so this has to come before the reads below.
      if (!progress) break;
      // Notes a text only when it changes, so the five "Making up" stages leave one entry.
      if (infos.empty() || infos.back() != progress->curLoadingProcessData.info)
        infos.push_back(progress->curLoadingProcessData.info);
      // std::stoi stops at the percent sign, so "30%" gives 30.
      shown.push_back(std::stoi(PercentText()));
      ASSERT_LE(progress->heartMgr->ActiveHeartCount(), 34);
    }
  }
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(progress) << "the panel removed itself";
  EXPECT_EQ(infos, (std::vector<std::string>{"Checking sign-in", "Making up", "Joining the server"}));
  // Equal neighbours are allowed, but the number must not drop, also not where one stage hands
  // over to the next.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown.front(), 0);
  // The frame that removes the panel is not recorded, so the last entry may still be short of 100.
  // The full "100%" is caught by the end action instead.
  EXPECT_GE(shown.back(), 97);
  EXPECT_EQ(percentAtEnd, "100%");
  EXPECT_EQ(app.trace().Matching("panel LOAING_PROGRESS").front(), "panel LOAING_PROGRESS \"Checking sign-in\" 30%");
  EXPECT_TRUE(Shown("dataLoadingObj")) << "the progress end leaves the root to the caller";

  // The title's network watch may call again after the end: the panel is none, nothing runs twice.
  DataProcessingPanelManager::ActiveProcessPanel(false);
  // The root was switched off just before, so finding it shown further down proves that this call
  // switched it on.
  DataProcessingPanelManager::CallDataProcessing(Type::LOAING_PROGRESS, "again", 0);
  DataProcessingPanelManager::DoneProcessingData(Type::LOAING_PROGRESS, [&] { ++ends; });
  h.StepSeconds(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(DataProcessingPanelManager::GetProcessingPanel(Type::LOAING_PROGRESS), nullptr);
  EXPECT_TRUE(Shown("dataLoadingObj")) << "a call for a missing panel still switches the root on";
}

TEST_F(OverlayTest, EndWaitsFor100AndRunsTheLatestActionOnce) {
  struct Case {
    const char* name;
    int target;
    int requests;
    bool raiseLater;
  };
  for (const Case c : {Case{"end at 100", 100, 1, false}, Case{"two requests", 100, 2, false},
                       Case{"below 100 waits", 60, 1, false}, Case{"raised after the request", 60, 1, true}}) {
    // Each case needs its own canvas, because a panel that reaches its end removes itself.
    GameObject* other = BuildDataProcessingCanvas();
    // The panel is called directly here and not through the manager, which would have switched the
    // root on.
    other->FindChild("dataLoadingObj")->SetActive(true);
    platform::Weak<DataProcessingLoadingProgressPanel> panel =
        other->FindChild("dataLoadingObj/DataProcessingLoadingProgressPanel")
            ->GetComponent<DataProcessingLoadingProgressPanel>();
    std::vector<int> runs;
    panel->CallDataProcessing("stage", c.target);
    // Each action records its own index. Two requests must leave just {1}: the second action
    // replaced the first, which never runs.
    for (int i = 0; i < c.requests; ++i) panel->DoneDataProcessing([&runs, i] { runs.push_back(i); });
    h.StepSeconds(4);
    if (c.raiseLater) {
      EXPECT_TRUE(runs.empty()) << c.name;
      // The end was asked for while the target was 60. The action has to be kept until this call
      // raises the target to 100, without a second request.
      panel->CallDataProcessing("last", 100);
      h.StepSeconds(2);
    }
    if (c.target < 100 && !c.raiseLater) {
      EXPECT_TRUE(runs.empty()) << c.name;
      EXPECT_TRUE(panel) << c.name;
      // The value may settle slightly off the target, hence the margin of 2.
      EXPECT_NEAR(panel->curPercentValue, c.target, 2) << c.name << ": rests at the last target";
    } else {
      EXPECT_EQ(runs, std::vector<int>{c.requests - 1}) << c.name;
      EXPECT_FALSE(panel) << c.name;
    }
    platform::Destroy(other);
    h.Step();
  }
}

TEST_F(OverlayTest, FirstCallAtZeroRestsAtZeroPercent) {
  DataProcessingPanelManager::CallDataProcessing(Type::LOAING_PROGRESS, "Checking", 0);
  h.StepSeconds(2);
  EXPECT_EQ(PercentText(), "0%");
  // The text and the value behind it differ: the value has moved a little above 0 while the label
  // still reads "0%".
  EXPECT_GT(progress->curPercentValue, 0);
  EXPECT_LT(progress->curPercentValue, 3);
}

TEST_F(OverlayTest, BlockTextCountsDotsAndRestartsOnANewCall) {
  const std::string info = "dataLoadingObj/DataProcessingBlockPanel/txtInfo";
  DataProcessingPanelManager::CallDataProcessing(Type::BLOCK, "searching");
  EXPECT_TRUE(Shown(info));
  std::vector<std::string> seen;
  // Samples come 0.3 s apart and each finds one more dot; after three dots the text starts again
  // without any, so the fifth sample equals the first.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(Label(info));
    h.StepSeconds(0.3);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"searching", "searching.", "searching..", "searching...", "searching"}));
  // This makes 1.8 s since the call, six dot steps. With a cycle of four that leaves two dots on
  // the label, which the next call has to clear.
  h.StepSeconds(0.3);
  DataProcessingPanelManager::CallDataProcessing(Type::BLOCK, "checking nick name");
  EXPECT_EQ(Label(info), "checking nick name");
  EXPECT_EQ(app.trace().Matching("panel BLOCK").back(), "panel BLOCK \"checking nick name\"");
  DataProcessingPanelManager::DoneProcessingData(Type::BLOCK);
  // Ending the block panel hides the root as well, unlike the end of the progress panel.
  EXPECT_FALSE(Shown("dataLoadingObj"));
  EXPECT_FALSE(Obj("dataLoadingObj/DataProcessingBlockPanel")->activeSelf());
}

TEST_F(OverlayTest, RootSwitchLeavesEachPanelAsItWas) {
  DataProcessingPanelManager::CallDataProcessing(Type::BLOCK, "..");
  DataProcessingPanelManager::ActiveProcessPanel(false);
  EXPECT_FALSE(Shown("dataLoadingObj"));
  DataProcessingPanelManager::ActiveProcessPanel(true);
  // Only the root was switched, so the block panel comes back with it and the progress panel,
  // never called, stays off.
  EXPECT_TRUE(Shown("dataLoadingObj/DataProcessingBlockPanel"));
  EXPECT_FALSE(Obj("dataLoadingObj/DataProcessingLoadingProgressPanel")->activeSelf());
  DataProcessingPanelManager::DoneProcessingData(Type::BLOCK, [] { FAIL() << "the block panel never runs an action"; });
  DataProcessingPanelManager::DoneProcessingData(Type::LOAING_PROGRESS);  // without an action: nothing
  h.Step();
}

// $BRISORA_OVERLAY_PNG keeps the picture of the progress panel.
TEST(OverlayLookTest, ScreenshotOfTheProgressPanel) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& renderer = platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok());
  BuildDataProcessingCanvas();
  DataProcessingPanelManager::CallDataProcessing(Type::LOAING_PROGRESS, "Making up Brisora", 60);
  // Gives the bar time to climb from 0 and come to rest at 60 before the picture is taken.
  h.StepSeconds(3);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("overlay.png", "BRISORA_OVERLAY_PNG"), shot));
  // The points are not pixels of the 540 x 960 picture: y 1800 would lie outside it.
  EXPECT_TRUE(shot.Is({100, 1800}, UiPalette::kBackgroundLoading)) << "the panel covers the screen";
  EXPECT_TRUE(shot.Is({300, 540}, UiPalette::kProgress)) << "the bar is filled to 60 %";
  EXPECT_TRUE(shot.Is({900, 540}, UiPalette::kProgressBack)) << "and no further";
  EXPECT_TRUE(shot.HasMarks({540, 460}, {200, 60})) << "the percentage is written";
  EXPECT_TRUE(shot.HasMarks({540, 360}, {500, 60})) << "the text is written";
}

}  // namespace
