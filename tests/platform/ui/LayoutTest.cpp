/*
 * Checks where UI rects end up: first from anchors, pivot and size alone, then under vertical and
 * grid layout groups, and last for a wrapping label with a size fitter. The tests build objects
 * through the kit, run the layout by stepping a frame or by forcing a rebuild, and compare world
 * rects with sums worked out by hand. World y grows upwards, so stacked items are checked from
 * their top edges down.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui {
namespace {

TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheEngineRects) {
  UiTestKit kit;
  // The canvas centre is at (540, 960), so the parent's left edge is 540 + 100 - 200 = 440 and its
  // bottom edge is 960 + 50 - 100 = 910.
  GameObject* parent = kit.Make("parent", {400, 200}, {100, 50});
  struct Case {
    Vector2 amin, amax, pivot, size, pos;
    Rect world;  // expected world rect (screen points)
  };
  // The parent covers x 440..840, y 910..1110.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 985, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {450, 930, 100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {740, 1060, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {450, 930, 380, 160}},  // stretched, inset
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {440, 1075, 400, 30}},       // top strip
  };
  // With stretched anchors the size is added to the parent's: 400 - 20 = 380 wide and 200 - 40 =
  // 160 high, inset by 10 and 20 on each side. In the top strip the pivot is the top edge, at 1110
  // - 5 = 1105, so a height of 30 puts the bottom at 1075.
  for (const Case& c : cases) {
    auto* rt = kit.Make("child", {}, {}, parent)->GetComponent<RectTransform>();
    rt->set_anchorMin(c.amin);
    rt->set_anchorMax(c.amax);
    rt->set_pivot(c.pivot);
    rt->set_sizeDelta(c.size);
    rt->set_anchoredPosition(c.pos);
    kit.harness().Step();
    const Rect r = rt->worldRect();
    EXPECT_NEAR(r.x, c.world.x, 0.01f);
    EXPECT_NEAR(r.y, c.world.y, 0.01f);
    EXPECT_NEAR(r.width, c.world.width, 0.01f);
    EXPECT_NEAR(r.height, c.world.height, 0.01f);
    // Removed at once, so the next case starts with an empty parent.
    kit.app().DestroyImmediate(rt->gameObject());
  }
  // Moving the transform (as a tween does) moves the anchored position; resizing the parent
  // keeps the anchored position of a corner-anchored child.
  auto* rt = kit.Make("child", {50, 50}, {}, parent)->GetComponent<RectTransform>();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({0, 0});
  rt->set_anchoredPosition({10, 10});
  rt->transform().set_localPosition(rt->transform().localPosition() + Vector3{5, 0, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{15, 10}));
  parent->GetComponent<RectTransform>()->set_sizeDelta({800, 200});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{15, 10}));
  // The parent, now 800 wide, has its left edge at 540 + 100 - 400 = 240. Adding the anchored 15
  // and taking off half the child's width gives 230. No frame is stepped in between, so the rect
  // must be up to date when it is read.
  EXPECT_NEAR(rt->worldRect().x, 540 + 100 - 400 + 15 - 25, 0.01f);
}

// Padding is given as left, right, top, bottom: the inner width is 500 - 10 - 10 = 480, and the
// fitted height is 260, padding and gaps included.
TEST(LayoutGroupTest, VerticalGroupStacksChildrenAndTheFitterWrapsThem) {
  UiTestKit kit;
  GameObject* list = kit.Make("list", {500, 100}, {0, 0});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->set_padding({10, 10, 20, 30});
  group->set_spacing(5);
  group->set_childControlHeight(true);
  group->set_childControlWidth(true);
  group->set_childForceExpandHeight(false);
  auto* fitter = list->AddComponent<ContentSizeFitter>();
  fitter->set_verticalFit(FitMode::PreferredSize);
  const float heights[] = {100, 40, 60};
  RectTransform* rows[3];
  for (int i = 0; i < 3; ++i) {
    GameObject* row = kit.Make("row" + std::to_string(i), {10, 10}, {}, list);
    // The rows are made 10 x 10, so the heights checked below can come only from these
    // preferences.
    row->AddComponent<LayoutElement>()->set_preferredHeight(heights[i]);
    rows[i] = row->GetComponent<RectTransform>();
  }
  // Must add neither its height nor another gap: the expected sum has three rows and two gaps of
  // 5.
  kit.Make("ignored", {10, 10}, {}, list)->AddComponent<LayoutElement>()->set_ignoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list->GetComponent<RectTransform>());

  EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->size().y, 20 + 100 + 5 + 40 + 5 + 60 + 30);
  const Rect listRect = list->GetComponent<RectTransform>()->worldRect();
  // Starts below the top padding and moves down by a row's height plus the spacing: 105 after the
  // first row, 45 after the second.
  float top = listRect.y + listRect.height - 20;
  for (int i = 0; i < 3; ++i) {
    const Rect r = rows[i]->worldRect();
    EXPECT_FLOAT_EQ(r.y + r.height, top) << i;
    EXPECT_FLOAT_EQ(r.height, heights[i]) << i;
    EXPECT_FLOAT_EQ(r.width, 480) << i;  // controlled width: the inner width
    EXPECT_FLOAT_EQ(r.x, listRect.x + 10) << i;
    top -= heights[i] + 5;
  }
}

// Cells advance by size plus spacing, 110 across and 60 down, so five cells make a row of three
// and a row of two. The preferred height counts those two rows and not the 500 units the grid has.
TEST(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
  UiTestKit kit;
  GameObject* grid = kit.Make("grid", {330, 500}, {0, 0});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->set_cellSize({100, 50});
  g->set_spacing({10, 10});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(kit.Make("c", {1, 1}, {}, grid)->GetComponent<RectTransform>());
  kit.harness().Step();
  const Rect gr = grid->GetComponent<RectTransform>()->worldRect();
  // Three columns fit (3 * 100 + 2 * 10 = 320 <= 330).
  const int col[] = {0, 1, 2, 0, 1}, row[] = {0, 0, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    const Rect r = cells[i]->worldRect();
    EXPECT_FLOAT_EQ(r.x, gr.x + col[i] * 110) << i;
    EXPECT_FLOAT_EQ(r.y + r.height, gr.y + gr.height - row[i] * 60) << i;
    EXPECT_FLOAT_EQ(r.width, 100);
  }
  EXPECT_FLOAT_EQ(g->preferredHeight(), 50 + 10 + 50);
}

TEST(LayoutGroupTest, LabelPreferredSizeWrapsAtTheRectWidth) {
  UiTestKit kit;
  auto* label = kit.Make("label", {300, 10}, {0, 0})->AddComponent<Label>();
  label->set_fontSize(40);
  label->set_text("one two three four five six");
  const float oneLine = label->preferredWidth();
  // The text has to be wider than the rect, or the wrapping checks below would prove nothing.
  EXPECT_GT(oneLine, 300);
  label->set_enableWordWrapping(false);
  const float unwrappedHeight = label->preferredHeight();
  label->set_enableWordWrapping(true);
  // At least two lines are expected; the half unit leaves room for rounding.
  EXPECT_GE(label->preferredHeight(), 2 * unwrappedHeight - 0.5f);
  EXPECT_LE(label->renderedWidth(), 300);
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->set_verticalFit(FitMode::PreferredSize);
  kit.harness().Step();
  // The rect was made 10 high, so the fitter must have grown it to the wrapped height during the
  // step.
  EXPECT_FLOAT_EQ(label->rectTransform()->size().y, label->preferredHeight());
}

}  // namespace
}  // namespace platform::ui
