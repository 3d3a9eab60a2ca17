/*
 * Checks the bar that shows hearts, keys and coins, first through its pure arithmetic and then in
 * a loaded lobby. The lobby tests write the player's record directly, then let the bar catch up by
 * a resume from pause or a posted asset notification, and read the result from the labels by
 * object name. Record and label are compared separately, since a label can lag behind or count
 * towards its value.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/tower/hud/LobbyFixture.h"
#include "tower/building/hud/UI_AssetPanel.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/records/TowerDate.h"
#include "tower/core/widgets/AssetBarInput.h"

using namespace brisora;

namespace {

// A negative time left means overdue by that many seconds. From 1 heart at -1000, the due heart
// makes 2, the rest passes one full 900 and makes 3, and 1800 - 1000 leaves 800 s to the next.
TEST(HeartCredit, OverdueHeartsAreGrantedOnePer900SecondsUpToTheCap) {
  struct Case {
    int hearts;
    float left;
    int want;
    bool full;
    float next;
  };
  const Case cases[] = {
      {3, -2000, 5, true, 0},  // one for the due heart, one more for 900 of the rest, then the cap
      {1, -1000, 3, false, 800},      {2, -900, 3, false, 0},   // exactly 900 over: one only, the next one due at once
      {2, -900.5f, 4, false, 899.5f}, {2, 120, 2, false, 120},  // not due yet
      {5, -5000, 5, true, 0},                                   // already full
  };
  for (const Case& c : cases) {
    const auto got = UI_AssetPanel::Credit(c.hearts, 5, c.left);
    EXPECT_EQ(got.hearts, c.want) << c.hearts << " hearts, " << c.left << " s";
    EXPECT_EQ(got.full, c.full) << c.hearts << " hearts, " << c.left << " s";
    // At the cap no heart is being made, so the time left is not compared.
    if (!c.full) {
      EXPECT_FLOAT_EQ(got.left, c.next) << c.hearts << " hearts, " << c.left << " s";
    }
  }
  // Fractions are dropped, not rounded: 899 s is 14 x 60 + 59, where rounding up would show 15:00.
  EXPECT_EQ(UI_AssetPanel::TimeText(899.7), "14:59");
  EXPECT_EQ(UI_AssetPanel::TimeText(0.4), "00:00");
}

class CurrencyBarTest : public hudtest::LobbyTest {
 protected:
  C_AssetData& assets() { return M_DataManager::Instance()->dbUser.assetData; }
  std::string Text(const char* name) {
    return platform::GameObject::Find(name)->GetComponent<platform::ui::Label>()->text();
  }
  UI_AssetPanel* bar() { return app.FindObjectOfType<UI_AssetPanel>(); }
  // Hearts `hearts` whose next one fell due `ago` seconds ago; the lobby comes back from the
  // background and credits them.
  void DueAgoThenResume(int hearts, double ago) {
    assets().nowHeart = hearts;
    assets().creatingHeartNow = true;
    // The due time is written `ago` seconds into the past, so the bar finds the heart overdue
    // without the test having to wait.
    assets().createHeartCompleteTime.SetLastUpdateTime(TowerDate::Write(TowerDate::Now().AddSeconds(-ago)));
    app.SetPause(true);
    h.Step();
    app.SetPause(false);
    // Waits for the count to change and for the label to agree, so a call must leave at least one
    // heart to grant; with full hearts it would time out.
    ASSERT_TRUE(h.RunUntil(
        [&] { return Text("txtHeart") == std::to_string(assets().nowHeart) && assets().nowHeart != hearts; }));
  }
};

TEST_F(CurrencyBarTest, HeartsDueWhileAwayAreCreditedOnResume) {
  Settle();
  DueAgoThenResume(3, 2000);
  EXPECT_EQ(assets().nowHeart, 5);
  EXPECT_EQ(Text("txtHeart"), "5");
  EXPECT_EQ(Text("txtHeartTime"), "FULL");
  EXPECT_FALSE(assets().creatingHeartNow) << "the refill stopped at the cap";
  EXPECT_FALSE(bar()->countdownRunning());

  // The first half left the refill stopped at the cap; the helper switches it on again along with
  // the new count.
  DueAgoThenResume(1, 1000);
  EXPECT_EQ(assets().nowHeart, 3);
  const double next = assets().createHeartCompleteTime.LastUpdateTime().SecondsSince(TowerDate::Now());
  EXPECT_NEAR(next, 800, 3) << "the next heart in 800 s (stored to the second)";
  EXPECT_TRUE(bar()->countdownRunning());
  ASSERT_TRUE(h.RunUntil([&] { return Text("txtHeartTime") != "FULL"; }));
  // 800 s reads 13:20, so comparing the minutes alone leaves room for the seconds that pass
  // meanwhile.
  EXPECT_EQ(Text("txtHeartTime").substr(0, 3), "13:") << Text("txtHeartTime");
}

TEST_F(CurrencyBarTest, ExactlyOneIntervalOverdueGrantsOneHeartAndTheCountdownTheNextAtOnce) {
  Settle();
  DueAgoThenResume(2, 900);
  // one for the due heart; the next is due now, so the countdown grants it at its first tick
  ASSERT_TRUE(h.RunUntil([&] { return assets().nowHeart == 4; }));
  EXPECT_EQ(Text("txtHeart"), "4");
  const double next = assets().createHeartCompleteTime.LastUpdateTime().SecondsSince(TowerDate::Now());
  // The second grant starts a whole new interval, so the due time lies 900 s ahead again.
  EXPECT_NEAR(next, 900, 3);
}

TEST_F(CurrencyBarTest, KeysShowTheirCountOverTenAndAFullGaugeAndCoinsCountUp) {
  Settle();
  platform::ui::Image* gauge = bar()->keyGauge.get();
  ASSERT_NE(gauge, nullptr);
  EXPECT_FALSE(gauge->gameObject()->activeSelf()) << "no keys: no gauge";
  assets().nowKey = 12;
  // The label is read right after this call with no frame between, so the bar has to handle the
  // notification within it.
  EventManager::Instance()->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Key);
  EXPECT_EQ(Text("txtKey"), "12/10");
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 1);
  EXPECT_TRUE(gauge->gameObject()->activeInHierarchy());

  const int from = assets().nowCoin;
  assets().nowCoin = from + 1000;
  EventManager::Instance()->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Coin);
  // Stops at the first change of the label, while the count-up still has most of its way to go.
  ASSERT_TRUE(h.RunUntil([&] { return Text("txtCoin") != std::to_string(from); }));
  EXPECT_NE(Text("txtCoin"), std::to_string(from + 1000)) << "counting up, not jumping";
  // a second change within the count-up starts from the amount shown then
  const int shown = std::stoi(Text("txtCoin"));
  assets().nowCoin = from;
  EventManager::Instance()->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Coin);
  h.Step();
  // A first count-up still running, or a restart from the full 1000 more, would show a number
  // above the one last seen.
  EXPECT_LE(std::stoi(Text("txtCoin")), shown);
  ASSERT_TRUE(h.RunUntil([&] { return Text("txtCoin") == std::to_string(from); }));
}

TEST_F(CurrencyBarTest, BuyButtonsOpenTheirDialogsButNotWhileANoticeShowsOrAGameStarts) {
  Settle();
  ASSERT_TRUE(finger.Tap("btnBuyHeart"));
  EXPECT_TRUE(IsOpen("BuyHeart"));
  Back();
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("BuyHeart") && !Shown("BuyHeart"); }));
  ASSERT_TRUE(finger.Tap("btnBuyAsset"));
  EXPECT_TRUE(IsOpen("Store"));
  Back();
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("Store"); }));

  S_PopUpController::Instance()->OpenPopUp("DuplicateLogin");
  h.Step(20);
  // Called directly, because a tap would land on the notice and would not reach the button's own
  // check.
  bar()->ClickBuyHeart();  // the notice covers the bar: the button itself refuses
  EXPECT_FALSE(IsOpen("BuyHeart"));
  S_PopUpController::Instance()->ClosePopUp("DuplicateLogin");
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("DuplicateLogin"); }));
  AssetBarInput::SetTouchPossible(false);  // as an accepted start does
  // The tap itself must still land; what is refused is the opening of the dialog.
  ASSERT_TRUE(finger.Tap("btnBuyAsset"));
  EXPECT_FALSE(IsOpen("Store"));
  AssetBarInput::FadeTopAsset(false, 0.1f);  // the start show fades the bar out
  ASSERT_TRUE(h.RunUntil([] { return platform::GameObject::Find("txtKey")->GetComponent<platform::ui::Label>()->color().a == 0; }, 60));
}

}  // namespace
