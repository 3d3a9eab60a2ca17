// The daily deals as a player meets them on the shop's main page: the free slot, a priced slot, the
// last open slot, the coin re-roll at and below its price, the advertisement re-roll and the badge.

#include <gtest/gtest.h>

#include "online/player/User.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shop/dailydeal/DailyDealElement.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using brisora::QuestGoalType;
using platform::App;

// Slot 0 free (100 coins), slots 1-4 for coins, slot 5 for crystals (the seed catalogue's rows).
constexpr const char* kItemPopup = "DontDestroy/GetItemUI/getItemCanvas/Backdrop";
// The index is the slot number, so slot 1 holds 120010, the code whose ownership the priced-slot
// test looks up.
constexpr std::array<int, 6> kDeals = {100002, 120010, 130012, 210015, 220020, 230016};

// Opens the shop on a known set of deals. A test takes its App from Shop and presses slots through
// Buy. The static helpers open an App::Scope before they touch User::Instance() or app.Find, since
// Instance() takes no app argument.
class DailyDealTest : public testkit::ShopKit {
 protected:
  App& Shop(int coins, int crystals) {
    App& app = Player(coins, crystals);
    {
      // The deals go into the user data before the shop is entered, so the page comes up with
      // these six codes and no slot bought. The block ends the scope before EnterShop takes the
      // app.
      App::Scope s(app);
      brisora::UserShopData& shop = brisora::User::Instance()->userData.userShopData;
      shop.dailyItems = kDeals;
      shop.isBought = {};
    }
    EnterShop(app);
    return app;
  }
  ::testing::AssertionResult Buy(App& app, int slot) {
    // Two presses make a purchase: the slot opens DailyDealPopup, then its left button says yes. A
    // failed first press is returned as it is, so the assertion names that press and not the popup
    // button.
    if (auto r = TapMain(app, "DailyDeal" + std::to_string(slot)); !r) return r;
    return testkit::Finger(h, app).Tap("ShopCanvas/DailyDealPopup/Window/leftButton");
  }
  // Asks the slot's element and not kDeals, so the answer still holds after a re-roll has changed
  // the deals.
  static bool IsPart(App& app, int slot) {
    App::Scope s(app);
    return app.Find("DailyDeal" + std::to_string(slot))->GetComponent<brisora::DailyDealElement>()->dailyDealData.IsCodyItem();
  }
  static bool Bought(App& app, int slot) {
    App::Scope s(app);
    return brisora::User::Instance()->userData.userShopData.isBought[static_cast<size_t>(slot)];
  }
};

// Both balances start above zero, so a charge in either currency would show: 500 + 100 gives 600
// coins, and the 40 crystals stay.
TEST_F(DailyDealTest, FreeSlotGrantsItsCoinsTakesNothingAndRaisesTheFreeEvent) {
  App& app = Shop(500, 40);
  EXPECT_EQ(TextOf(app, "DailyDeal0/priceText"), "FREE");
  EXPECT_TRUE(Shown(app, "DailyDealFreeIcon"));
  ASSERT_TRUE(Buy(app, 0));
  EXPECT_EQ(Coins(app), 600) << "100 coins granted, none taken";
  EXPECT_EQ(Crystals(app), 40);
  EXPECT_EQ(QuestCount(QuestGoalType::BUY_DAILYDEAL_FREE), 1);
  EXPECT_TRUE(Shown(app, "DailyDeal0/boughtObject"));
  EXPECT_FALSE(Shown(app, "DailyDealFreeIcon")) << "the badge goes with the free slot";
  // The stored record is checked besides the screen; the last part of the path is the slot index.
  EXPECT_TRUE(StoredUserChild(app, "userShopData/isBought/0").get<bool>());
}

TEST_F(DailyDealTest, ConfirmationShowsWhatTheDealGivesAndItsPriceOnTheYesButton) {
  struct Case {
    int slot;
    bool part;          // the part's icon, else the coin or crystal picture
    const char* price;  // the yes button's label
    bool priceIcon;
  };
  // One row for each kind of slot: free, coins, crystals. Slot 0 gives coins, hence the currency
  // picture, and costs nothing, hence no price icon.
  const Case cases[] = {{0, false, "FREE", false}, {1, true, "1500", true}, {5, true, "20", true}};
  // With nothing in the purse the popups still open, so a short balance must not stop the player
  // from looking at a deal.
  App& app = Shop(0, 0);
  const std::string window = "ShopCanvas/DailyDealPopup/Window/";
  testkit::Finger finger(h, app);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(TapMain(app, "DailyDeal" + std::to_string(c.slot)));
    EXPECT_EQ(Shown(app, window + "gachaItemIcon"), c.part);
    EXPECT_EQ(Shown(app, window + "currencyImage"), !c.part);
    EXPECT_EQ(TextOf(app, window + "leftButton/leftButtonText"), c.price);
    EXPECT_EQ(Shown(app, window + "leftButton/priceImage"), c.priceIcon);
    // The popup has to close before the next round, which presses a slot on the main page beneath
    // it.
    ASSERT_TRUE(finger.Tap(window + "rightButton"));
    EXPECT_FALSE(Shown(app, "ShopCanvas/DailyDealPopup"));
  }
  EXPECT_EQ(QuestCount(QuestGoalType::BUY_DAILYDEAL_FREE), 0) << "no: nothing bought";
}

TEST_F(DailyDealTest, PricedSlotPaysOnceAndTooFewCoinsWarnsAndChangesNothing) {
  struct Case {
    int coins;
    bool bought;
    int coinsAfter;
  };
  // Both sides of the boundary for a price of 1500: the exact sum buys and leaves 0, one coin less
  // is refused.
  for (const Case& c : {Case{1500, true, 0}, Case{1499, false, 1499}}) {
    SCOPED_TRACE(c.coins);
    App& app = Shop(c.coins, 0);
    // Buy reports whether the two presses landed, not whether the deal was paid, so it succeeds in
    // the refused round too.
    ASSERT_TRUE(Buy(app, 1));
    EXPECT_EQ(Bought(app, 1), c.bought);
    EXPECT_EQ(Coins(app), c.coinsAfter);
    EXPECT_EQ(WarningShown(app), !c.bought);
    EXPECT_EQ(Owned(app, 120010) > 0, c.bought);
    App::Scope s(app);
    EXPECT_EQ(app.Find("DailyDeal1")->GetComponent<platform::ui::Button>()->interactable(), !c.bought)
        << "a bought slot takes no second press";
  }
}

TEST_F(DailyDealTest, BuyingTheLastOpenSlotRaisesAllBoughtOnceAfterAReroll) {
  // The re-roll's price plus the 8,000 that must be left after it.
  App& app = Shop(2000 + 8000, 100);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "resetButton"));
  ASSERT_TRUE(ChooseRight(app));
  ASSERT_EQ(Coins(app), 8000) << "the coin re-roll took 2,000";
  for (int slot = 0; slot < 6; ++slot) {
    {
      App::Scope s(app);
      // The re-roll picked the deals, so their prices are not known here. Filling the purse before
      // each purchase keeps a slot from failing for lack of money.
      brisora::User::Instance()->userData.coin = 10000;
      brisora::User::Instance()->userData.crystal = 1000;
    }
    ASSERT_TRUE(Buy(app, slot)) << slot;
    // A part brings up the item-received popup, which has to be gone before the next slot is
    // pressed.
    if (IsPart(app, slot)) {
      h.StepSeconds(1);  // the popup closes only after a moment
      ASSERT_TRUE(testkit::Finger(h, app).Tap(kItemPopup)) << "the item-received popup";
      ASSERT_TRUE(Until(app, [&] { return !Shown(app, "DontDestroy/GetItemUI/getItemCanvas"); }));
    }
    // Slots 0 to 4 must leave the count at 0; the sixth purchase raises it to 1.
    EXPECT_EQ(QuestCount(QuestGoalType::BUY_DAILYDEAL_ALL), slot == 5 ? 1 : 0) << slot;
  }
  EXPECT_EQ(QuestCount(QuestGoalType::BUY_DAILYDEAL_ALL), 1);
}

TEST_F(DailyDealTest, CoinRerollNeedsTwoThousandCoins) {
  struct Case {
    int coins;
    int coinsAfter;
    int resets;
  };
  for (const Case& c : {Case{1999, 1999, 0}, Case{2000, 0, 1}}) {
    SCOPED_TRACE(c.coins);
    App& app = Shop(c.coins, 0);
    ASSERT_TRUE(TapMain(app, "resetButton"));
    // The label counts what is left: no coin re-roll used yet, so 3 of 3. It is read before the
    // choice and is the same in both rounds.
    EXPECT_EQ(TextOf(app, std::string(kPopup) + "/rightButton/rightButtonText"), "( 3 / 3 )");
    ASSERT_TRUE(ChooseRight(app));
    EXPECT_EQ(Coins(app), c.coinsAfter);
    EXPECT_EQ(WarningShown(app), c.resets == 0) << "the scarcity popup";
    App::Scope s(app);
    // A refused re-roll must not use up one of the three.
    EXPECT_EQ(brisora::User::Instance()->userData.userShopData.dailyDealCoinResetCount, c.resets);
  }
}

TEST_F(DailyDealTest, AdvertisementRerollsCountToThreeThenTheButtonIsOff) {
  App& app = Shop(0, 0);
  platform::ads::SimAdMediation& ads = platform::ads::SimAdMediation::Of(app);
  ads.SetLoadSeconds(0.1);
  for (int round = 1; round <= 3; ++round) {
    // Loading takes 0.1 s here, so one second is enough for a video to be ready before the button
    // is pressed.
    h.StepSeconds(1);  // the next video loads
    ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Completed);
    ASSERT_TRUE(TapMain(app, "resetButton"));
    ASSERT_TRUE(ChooseLeft(app));
    // The reward comes some steps after the press, so the count is awaited. It must equal the
    // round, which also shows that one video counts once.
    ASSERT_TRUE(Until(app, [&] { return brisora::User::Instance()->userData.userShopData.dailyDealAdsResetCount == round; }, 1200))
        << round;
  }
  // The popup still opens for a fourth time, but its advertisement button is off: three used, 0 of
  // 3 left.
  ASSERT_TRUE(TapMain(app, "resetButton"));
  App::Scope s(app);
  auto* left = app.Find(std::string(kPopup) + "/leftButton")->GetComponent<platform::ui::Button>();
  EXPECT_FALSE(left->interactable());
  EXPECT_EQ(TextOf(app, std::string(kPopup) + "/leftButton/leftButtonText"), "( 0 / 3 ) ");
}

}  // namespace
