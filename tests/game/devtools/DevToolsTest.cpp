/*
 * Exercises the developer screens: the frame-rate text, the recycling list and the keyboard bench,
 * plus a screenshot of the first two together. All tests sit inside the BRISORA_DEVELOPER guard,
 * so a build without it has none of them. The list and keyboard tests share a fixture with one
 * harness, App, finger and canvas. The other two build their own harness, one per time step in the
 * frame-rate test.
 */
#include <gtest/gtest.h>

#ifdef BRISORA_DEVELOPER

#include <filesystem>
#include <string>

#include "game/devtools/FrameText.h"
#include "game/devtools/ScrollTest.h"
#include "game/devtools/Test.h"
#include "platform/core/Harness.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

using platform::GameObject;
namespace ui = platform::ui;

GameObject* MakeCanvas() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::CanvasScaler>();
  return canvas;
}

TEST(FrameText, ShowsTheTruncatedRateOfTheLastFrameOncePerRefresh) {
  // 1 / 0.02 is 50, while 1 / 0.021 is about 47.6 and must read 47, so rounding to 48 would fail.
  const struct {
    double dt;
    const char* text;
  } cases[] = {{0.02, "FPS: 50"}, {0.021, "FPS: 47"}};
  for (const auto& c : cases) {
    platform::Harness h(c.dt);
    platform::App& app = h.AddApp();
    platform::App::Scope scope(app);
    auto* label = BuildFrameText(MakeCanvas())->GetComponent<ui::Label>();
    h.Step(2);
    EXPECT_EQ(label->text(), c.text);
    // Blanking the label makes the next rewrite visible: it must stay empty through 0.9 s and be
    // filled again by 1.1 s.
    label->set_text("");
    h.StepSeconds(0.9);
    EXPECT_EQ(label->text(), "") << "no new readout within the refresh time";
    h.StepSeconds(0.2);
    EXPECT_EQ(label->text(), c.text);
  }
}

struct DevToolsTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  // One step more than Finger's default of two, so a further frame runs after the click before a
  // test looks at the result.
  testkit::Finger finger{h, app, 3};
  GameObject* canvas = nullptr;

  DevToolsTest() {
    canvas = MakeCanvas();
  }
  // A failed ASSERT leaves only this helper; the test body goes on with the failure recorded.
  void Tap(GameObject* go) { ASSERT_TRUE(finger.Tap(go)); }
  // Every visible cell is named and captioned after its data index.
  void ExpectCellsMatchTheirIndex(ui::RecyclingListView& list) {
    // Without this an empty list would pass, as the loop would compare nothing.
    ASSERT_FALSE(list.activeCellViews().empty());
    for (ui::ListCellView* cell : list.activeCellViews()) {
      const std::string want = "testPanel " + std::to_string(cell->dataIndex);
      EXPECT_EQ(cell->gameObject()->name(), want);
      // The cast is unchecked, so pass only lists whose cells are TestPanel objects.
      EXPECT_EQ(static_cast<TestPanel*>(cell)->_text->text(), want);
    }
  }
};

TEST_F(DevToolsTest, ListShowsAHundredCaptionedCellsAndRenamesRecycledOnes) {
  auto* list = BuildScrollTest(canvas)->GetComponent<ui::RecyclingListView>();
  h.Step(2);
  EXPECT_EQ(list->numberOfCells(), 100);
  EXPECT_EQ(list->startDataIndex(), 0);
  ExpectCellsMatchTheirIndex(*list);
  // Kept for its address alone, to recognise the same cell object after scrolling.
  const ui::ListCellView* firstCell = list->activeCellViews().front();
  // Moves to the far end, where the last of the 100 cells, index 99, must be in view.
  list->set_scrollPosition(list->scrollSize());
  h.Step(2);
  EXPECT_EQ(list->endDataIndex(), 99);
  ExpectCellsMatchTheirIndex(*list);
  bool reused = false;
  for (ui::ListCellView* cell : list->activeCellViews()) reused = reused || cell == firstCell;
  EXPECT_TRUE(reused) << "a cell that scrolled out serves another index";
}

TEST_F(DevToolsTest, KeyboardBenchRaisesThePanelAndBackOrEscapePutsItBack) {
  GameObject* bench = BuildKeyboardTestBench(canvas);
  h.Step();
  auto* test = bench->GetComponent<brisora::Test>();
  auto* panel = test->targetPanelTr.get();
  // Both positions are read from the bench's own transforms, so the test holds no layout numbers
  // that a moved panel would break.
  const platform::Vector2 rest = test->initInputFieldTr->anchoredPosition();
  const platform::Vector2 raised = test->chatStartBtnTr->anchoredPosition();  // no on-screen keyboard here
  EXPECT_EQ(panel->anchoredPosition(), rest);

  test->HideKeyboard();  // not showing: nothing to do
  EXPECT_EQ(panel->anchoredPosition(), rest);

  Tap(bench->FindChild("btnKeyboard"));
  EXPECT_TRUE(test->isShowingKeyboard);
  EXPECT_EQ(panel->anchoredPosition(), raised);
  platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
  h.Step(2);
  EXPECT_EQ(panel->anchoredPosition(), rest);

  // The panel is back at rest here, so finding it raised again shows that focusing the input does
  // it too, without btnKeyboard.
  Tap(bench->FindChild("btnStartChat"));
  EXPECT_TRUE(test->mobileInputField->IsFocused());
  EXPECT_TRUE(test->inputField->isFocused());
  EXPECT_TRUE(test->isShowingKeyboard) << "the native input's keyboard event reached the bench";
  EXPECT_EQ(panel->anchoredPosition(), raised);
  Tap(bench->FindChild("btnHideKeyboard"));
  EXPECT_FALSE(test->isShowingKeyboard);
  EXPECT_EQ(panel->anchoredPosition(), rest);
}

// $BRISORA_DEVTOOLS_PNG keeps the picture of the list with the frame-rate readout.
TEST(DevToolsScreenshot, ListAndReadoutDraw) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  // Half the 1080 x 1920 reference screen each way, so the aspect ratio is kept. It is created
  // before the steps, so that there are drawn frames to save.
  auto& renderer = platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  GameObject* canvas = MakeCanvas();
  BuildScrollTest(canvas);
  BuildFrameText(canvas);
  h.Step(5);
  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("devtools.png", "BRISORA_DEVTOOLS_PNG");
  // Checks only that the picture could be saved; its content is left for a person to judge.
  EXPECT_TRUE(renderer.Screenshot(file).ok());
}

}  // namespace
}  // namespace brisora

#endif
