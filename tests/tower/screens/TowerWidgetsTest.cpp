/*
 * Exercises four small widgets on throwaway objects laid over the lobby: tab switching, shrinking
 * on press, staggered growth on activation, and a pooled glow. The tab tests share the Tabs()
 * builder, whose callbacks record into the fixture's vectors, while the others build their own
 * objects. Animations are checked by stepping frames of 1/60 s and reading scale or position, so
 * the tolerances are a few frames wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/widgets/UiKit.h"
#include "platform/input/Input.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"
#include "tower/core/widgets/UI_ControlScaleOnEnable.h"
#include "tower/core/widgets/UI_GlowEffect.h"
#include "tower/core/widgets/UI_TapController.h"

namespace {

using namespace brisora;
using K = UiKit;

class TowerWidgetsTest : public towertest::TowerScreensTest {
 protected:
  // Three tabs on a canvas of their own, each button tapping its index.
  UI_TapController* Tabs(bool reselect) {
    platform::GameObject* canvas = K::Canvas("WidgetCanvas", nullptr, 50);
    auto* tabs = canvas->AddComponent<UI_TapController>();
    tabs->isPossibleReselect = reselect;
    for (int i = 0; i < 3; ++i) {
      // Centres at x = -250, 0 and 250 with a width of 200 leave gaps of 50, so a tap on one tab
      // cannot hit its neighbour.
      auto* button = K::Button("tab" + std::to_string(i), canvas, {{200, 100}, {-250 + i * 250.0f, 700}}, {1, 1, 1});
      auto* tap = button->gameObject()->AddComponent<UI_TapButton>();
      tap->onActive.Add([this, i] { actives.push_back(i); });
      button->onClick.Add([tabs, i] { tabs->ClickTap(i); });
      // Tab i and panel i must sit at the same index in the two lists, as the controller pairs
      // them by position.
      tabs->tapButtonList.emplace_back(tap);
      tabs->tapPanelList.emplace_back(K::Rect("panel" + std::to_string(i), canvas, {{10, 10}, {0, 0}}));
    }
    tabs->onChangeTap.Add([this](int i) { changes.push_back(i); });
    h.Step(2);
    // PanelShown() reads this pointer, so it refers to the latest controller built and is stale
    // once that canvas is destroyed.
    tabs_ = tabs;
    return tabs;
  }
  int Clicks() { return static_cast<int>(app.trace().Matching("sound Tower_ButtonClick").size()); }
  bool PanelShown(int i) { return tabs_->tapPanelList[i]->activeSelf(); }
  std::vector<int> actives, changes;
  UI_TapController* tabs_ = nullptr;
};

TEST_F(TowerWidgetsTest, TheShownTabIgnoresAPressUnlessReselectable) {
  for (const bool reselect : {false, true}) {
    SCOPED_TRACE(reselect ? "reselectable" : "not reselectable");
    UI_TapController* tabs = Tabs(reselect);
    EXPECT_EQ(tabs->nowTapIndex, 0);
    EXPECT_TRUE(PanelShown(0));
    ASSERT_TRUE(finger.Tap("tab2"));
    EXPECT_TRUE(PanelShown(2));
    EXPECT_FALSE(PanelShown(0));
    // Taken after the first press, so the click sound of the real tab change is not counted
    // against the second press.
    const int clicks = Clicks();
    changes.clear();
    ASSERT_TRUE(finger.Tap("tab2"));
    EXPECT_EQ(changes, reselect ? std::vector<int>{2} : std::vector<int>{});
    EXPECT_EQ(Clicks(), clicks);  // no sound either way
    // The next round builds objects with the same names, so the old canvas has to be gone before a
    // tap looks up "tab2" again.
    platform::Destroy(app.Find("WidgetCanvas"));
    h.Step();
  }
}

TEST_F(TowerWidgetsTest, HidingAllKeepsTheIndexSoTheSameTabIsIgnoredAfter) {
  UI_TapController* tabs = Tabs(false);
  // Index -1 matches no panel, so all of them hide, yet the current index stays 0. A press on tab
  // 0 therefore counts as reselecting and leaves its panel hidden.
  tabs->UpdateTapPanel(-1, false);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PanelShown(i));
  EXPECT_EQ(tabs->nowTapIndex, 0);
  ASSERT_TRUE(finger.Tap("tab0"));
  EXPECT_FALSE(PanelShown(0));
}

TEST_F(TowerWidgetsTest, APressShrinksTheTargetUntilTheFingerLeaves) {
  platform::GameObject* canvas = K::Canvas("WidgetCanvas", nullptr, 50);
  auto* button = K::Button("pressMe", canvas, {{300, 150}, {0, 600}}, {1, 1, 1});
  auto* feedback = button->gameObject()->AddComponent<UI_ControlScaleOnClick>();
  feedback->firstScaleIsOne = true;
  h.Step(2);
  auto& input = platform::input::Input::Of(app);
  // The button's position is an offset from the screen centre (540, 960), so 600 up puts its
  // middle at (540, 1560).
  const platform::Vector2 at{540, 960 + 600};
  input.InjectPointerDown(0, at);
  h.Step(12);
  EXPECT_NEAR(button->transform().localScale().x, 0.95f, 1e-4);
  // The finger stays down and only moves away, so the scale must return because the pointer left,
  // not because of a release.
  input.InjectPointerMove(0, {540, 200});  // off the button
  h.Step(12);
  EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4);
  input.InjectPointerUp(0, {540, 200});
  h.Step(2);
}

}  // namespace

namespace {

TEST_F(TowerWidgetsTest, SiblingsShownOnActivationGrowOneAfterTheOther) {
  platform::GameObject* canvas = K::Canvas("WidgetCanvas", nullptr, 50);
  platform::GameObject* row = K::Rect("row", canvas, {{600, 100}, {0, 0}});
  std::vector<platform::GameObject*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(K::Rect("item" + std::to_string(i), row, {{100, 100}, {-200 + i * 200.0f, 0}}));
    auto* show = items.back()->AddComponent<UI_ControlScaleOnEnable>();
    // Each item's wait grows with its place among its siblings: about 0.2, 0.3 and 0.4 s for the
    // three items.
    show->isFollowChildIndex = true;
    show->waitTimeBeforeShow = 0.2f;
  }
  h.Step(2);
  // Switched off and on again after the fields are set, so the growth being timed starts from a
  // known activation.
  row->SetActive(false);
  h.Step();
  for (auto* item : items) EXPECT_FLOAT_EQ(item->transform().localScale().y, 0);  // flat until shown
  row->SetActive(true);
  // -1 means not started yet; each item keeps only the first time its height was above zero.
  std::vector<double> started(3, -1);
  double t = 0;
  for (int frame = 0; frame < 120; ++frame, t += 1.0 / 60) {
    h.Step();
    for (int i = 0; i < 3; ++i)
      if (started[i] < 0 && items[i]->transform().localScale().y > 0) started[i] = t;
  }
  // The tolerance of 0.04 s is a little over two frames.
  EXPECT_NEAR(started[0], 0.2, 0.04);
  EXPECT_NEAR(started[1] - started[0], 0.1, 0.04);
  EXPECT_NEAR(started[2] - started[1], 0.1, 0.04);
  EXPECT_NEAR(items[2]->transform().localScale().y, 1, 1e-3);
}

}  // namespace

namespace {

TEST_F(TowerWidgetsTest, AGlowSweepsAcrossAndGoesBackToThePoolEachTerm) {
  platform::GameObject* host = platform::GameObject::Create("glowHost");
  platform::GameObject* left = platform::GameObject::Create("left", host);
  platform::GameObject* right = platform::GameObject::Create("right", host);
  left->transform().set_localPosition({-100, 0, 0});
  right->transform().set_localPosition({100, 0, 0});
  platform::GameObject* glow = platform::GameObject::Create("glow", host);
  glow->SetActive(false);
  // Kept inactive until the positions, pool and timings are set, so the effect first runs fully
  // configured.
  host->SetActive(false);
  auto* effect = host->AddComponent<UI_GlowEffect>();
  effect->glowLeftPos = left;
  effect->glowRightPos = right;
  // With a single glow in the pool, a later sweep can start only if the earlier one gave it back.
  effect->glowTransPool = {platform::Weak<platform::GameObject>(glow)};
  effect->triggerTermTime = 0.5f;
  // The 200 units from left to right take 0.2 s, or 12 frames, well inside the 0.5 s term.
  effect->moveSpeed = 1000;
  host->SetActive(true);
  std::vector<int> sweepsStarted;  // frames at which the glow left the pool
  bool was = false;
  float farthest = -1000;
  // 70 frames are about 1.17 s: long enough for the starts near frames 0, 30 and 60, too short for
  // a fourth at 90.
  for (int frame = 0; frame < 70; ++frame) {
    h.Step();
    const bool now = glow->activeSelf();
    if (now && !was) sweepsStarted.push_back(frame);
    if (now) farthest = std::max(farthest, glow->transform().localPosition().x);
    was = now;
  }
  ASSERT_EQ(sweepsStarted.size(), 3u);  // at about 0, 0.5 and 1 s
  EXPECT_NEAR(sweepsStarted[1] - sweepsStarted[0], 30, 2);
  // One frame moves the glow by 1000 / 60, about 16.7 units, so its last visible position may miss
  // the right end at 100 by up to one such step on either side.
  EXPECT_LT(farthest, 100 + 1000.0f / 60 + 1);
  EXPECT_GE(farthest, 100 - 1000.0f / 60);
}

}  // namespace
