#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {
namespace {

struct ClickCounter {
  Button* button;
  int clicks = 0;
};

ClickCounter MakeButton(UiTestKit& kit, const char* name, Vector2 size, Vector2 pos, GameObject* parent = nullptr) {
  GameObject* go = kit.Make(name, size, pos, parent);
  go->AddComponent<Image>();
  return {go->AddComponent<Button>()};
}

TEST(EventSystemTest, TapReachesOnlyTheTopmostRaycastTarget) {
  UiTestKit kit;
  auto under = MakeButton(kit, "under", {400, 400}, {0, 0});
  auto over = MakeButton(kit, "over", {200, 200}, {50, 50});  // later sibling: drawn on top
  under.button->onClick.Add([&] { ++under.clicks; });
  over.button->onClick.Add([&] { ++over.clicks; });

  kit.Tap({60, 60});  // both under the point
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(under.clicks, 0);
  kit.Tap({-150, -150});  // only the lower one
  EXPECT_EQ(under.clicks, 1);
  EXPECT_EQ(over.clicks, 1);

  // A graphic that is not a raycast target, or under a group that does not block, lets taps through.
  auto* glass = kit.Make("glass", {1000, 1000}, {0, 0})->AddComponent<Image>();
  glass->set_raycastTarget(false);
  kit.Tap({60, 60});
  EXPECT_EQ(over.clicks, 2);
  glass->set_raycastTarget(true);
  kit.Tap({60, 60});
  EXPECT_EQ(over.clicks, 2);  // the glass takes it now
  glass->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
  kit.Tap({60, 60});
  EXPECT_EQ(over.clicks, 3);

  // A canvas with a higher sorting order is on top even though it was made first.
  auto* topGo = GameObject::Create("Top");
  topGo->AddComponent<Canvas>()->set_sortingOrder(10);
  auto top = MakeButton(kit, "topButton", {100, 100}, {60, 60}, topGo);
  top.button->onClick.Add([&] { ++top.clicks; });
  topGo->transform().SetSiblingIndex(0);
  kit.Tap({60, 60});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(over.clicks, 3);
}

TEST(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  UiTestKit kit;
  auto a = MakeButton(kit, "a", {200, 200}, {-300, 0});
  auto b = MakeButton(kit, "b", {200, 200}, {300, 0});
  a.button->onClick.Add([&] { ++a.clicks; });
  b.button->onClick.Add([&] { ++b.clicks; });
  struct Case {
    Vector2 from, to;
    int a, b;
  };
  const Case cases[] = {
      {{-300, 0}, {-300, 0}, 1, 0},   // tap
      {{-300, 0}, {-250, 30}, 1, 0},  // moved but released on it
      {{-300, 0}, {0, 0}, 0, 0},      // moved off onto nothing
      {{-300, 0}, {300, 0}, 0, 0},    // released on another button
  };
  for (const Case& c : cases) {
    a.clicks = b.clicks = 0;
    kit.input().InjectDrag(UiTestKit::Screen(c.from), UiTestKit::Screen(c.to), 4);
    kit.harness().Step(8);
    EXPECT_EQ(a.clicks, c.a) << c.to.x;
    EXPECT_EQ(b.clicks, c.b) << c.to.x;
  }
  // Not interactable: no click.
  a.button->set_interactable(false);
  a.clicks = 0;
  kit.Tap({-300, 0});
  EXPECT_EQ(a.clicks, 0);
}

TEST(EventSystemTest, DraggingAScrollViewCancelsTheButtonPress) {
  UiTestKit kit;
  GameObject* view = kit.Make("view", {600, 600}, {0, 0});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = kit.Make("content", {600, 2000}, {0, 0}, view);
  scroll->set_content(content->GetComponent<RectTransform>());
  auto item = MakeButton(kit, "item", {300, 100}, {0, 0}, content);
  item.button->onClick.Add([&] { ++item.clicks; });

  kit.input().InjectDrag(UiTestKit::Screen({0, 0}), UiTestKit::Screen({0, 200}), 5);
  kit.harness().Step(8);
  EXPECT_EQ(item.clicks, 0);
  EXPECT_GT(content->GetComponent<RectTransform>()->anchoredPosition().y, 100);
}

TEST(EventSystemTest, PointerOverUi) {
  UiTestKit kit;
  MakeButton(kit, "b", {200, 200}, {0, 0});
  kit.input().InjectPointerDown(0, UiTestKit::Screen({0, 0}));
  kit.harness().Step();
  EXPECT_TRUE(kit.events().IsPointerOverUI());
  kit.input().InjectPointerMove(0, UiTestKit::Screen({400, 400}));
  kit.harness().Step();
  EXPECT_FALSE(kit.events().IsPointerOverUI());
}

}  // namespace
}  // namespace platform::ui
