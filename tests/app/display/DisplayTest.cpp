/*
 * Two display helpers are checked here: the offsets that keep a panel inside the safe area, and
 * the rule that the first UI root becomes the instance and sets up its currency display.
 * CountingWealth notes whether that set-up reached it.
 */
#include <gtest/gtest.h>

#include "app/display/InSafeZonePanel.h"
#include "app/display/UIManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Behaviour.h"

using namespace brisora;

namespace {
struct CountingWealth : platform::Behaviour<CountingWealth, WealthDisplay> {
  bool initialised = false;
  void InitWealthMgr() override { initialised = true; }
};
}  // namespace

TEST(DisplayTest, SafeZoneOffsets) {
  struct Case {
    int screen;
    platform::Rect safe;
    int top, bottom;
  };
  // The first area ends at 40.9 + 2290.6 = 2331.5, which leaves 68.5 above and 40.9 below; the
  // expected offsets are 70 and 40. The second is inset at the sides alone, so both are 0.
  for (Case c : {Case{2400, {0, 40.9f, 1080, 2290.6f}, 70, 40}, Case{2400, {30, 0, 1000, 2400}, 0, 0}}) {
    EXPECT_EQ(InSafeZonePanel::TopOffset(c.screen, c.safe), c.top);
    EXPECT_EQ(InSafeZonePanel::BottomOffset(c.screen, c.safe), c.bottom);
  }
}

TEST(DisplayTest, FirstUiRootRegistersAndSetsUpTheCurrencyDisplay) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  auto make = [] {
    platform::App::Current().BeginBuild();
    auto* go = platform::GameObject::Create("UIManager");
    auto* wealth = go->AddComponent<CountingWealth>();
    auto* ui = go->AddComponent<UIManager>();
    ui->wealthUIMgr = wealth;
    platform::App::Current().EndBuild();
    return ui;
  };
  UIManager* first = make();
  UIManager* second = make();
  EXPECT_EQ(UIManager::Instance(), first);
  EXPECT_TRUE(static_cast<CountingWealth*>(first->wealthUIMgr.get())->initialised);
  EXPECT_FALSE(static_cast<CountingWealth*>(second->wealthUIMgr.get())->initialised);
  platform::Destroy(first->gameObject());
  h.Step();
  // The surviving second root does not inherit the free place; a newly made one takes it.
  EXPECT_EQ(UIManager::Instance(), nullptr);
  UIManager* third = make();
  EXPECT_EQ(UIManager::Instance(), third);
}
