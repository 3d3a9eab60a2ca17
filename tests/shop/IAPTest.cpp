// Store purchases from the shop's buttons, tapped as a player does, on the simulated store: what
// each grants, once, for the product the store delivered; the blocking panel and the flags; the
// failure road; the coin packs bought with crystals.

#include "shop/iap/IAP.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ads/AdManager.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/store/SimStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptRunner.h"
#include "app/widgets/UiKit.h"
#include "platform/core/Harness.h"
#include "shop/iap/CoinBuyButton.h"
#include "shop/iap/CrystalBuyButton.h"
#include "shop/iap/CrystalPayButton.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/wealth/WealthUIManager.h"
#include "tests/common/Finger.h"
#include "tests/common/LogCapture.h"
#include "tests/shop/ShopKit.h"

namespace {

using namespace brisora;
using platform::App;
using platform::GameObject;
using platform::store::PurchaseOutcome;
using platform::store::SimStore;

// Buys on SimStore. A test that wants an outcome other than success queues it before the press,
// then presses, waits in Settled and reads balances, flags and logged events. Pending holds a
// purchase open until ResolvePending, which leaves room for what happens in between.
class IAPTest : public testkit::ShopKit {
 protected:
  App& InShop(int coins, int crystals, bool storeStarts = true) {
    // The extra product is the pack of 1,000 crystals, which a test puts on a button with Sell.
    // The store has to know it before it starts, hence here.
    App& app = Player(coins, crystals, {{IAPBuilder::CrystalPack(1000), "12000"}}, storeStarts);
    EnterShop(app);
    return app;
  }
  static IAP& Wrapper(App& app) {
    App::Scope s(app);
    return *IAP::instance();
  }
  static SimStore& Store(App& app) { return SimStore::Of(app); }
  // The crystal pack button `i` sells the pack of `crystals` instead.
  static void Sell(App& app, int i, int crystals) {
    // Changes what the button sells, so it must come before the press.
    App::Scope s(app);
    GameObject::Find("CrystalPack" + std::to_string(i))->GetComponent<CrystalBuyButton>()->shopInfo =
        IAPBuilder::CrystalPack(crystals);
  }
  // The label `label` of the object `owner`.
  static std::string LabelOf(App& app, const char* owner, const char* label) {
    App::Scope s(app);
    GameObject* go = GameObject::Find(owner);
    GameObject* child = go ? go->FindChild(label) : nullptr;
    platform::ui::Label* l = child ? child->GetComponent<platform::ui::Label>() : nullptr;
    return l ? l->text() : std::string("<none>");
  }
  bool Settled(App& app) {
    // Two things must hold: the wrapper stops paying within the limit, and the blocking panel is
    // gone by then. A panel left up would lock the player out of the shop although the purchase
    // had ended.
    return Until(app, [] { return !IAP::instance()->isPaying; }, 30) && !BlockPanelShown(app);
  }
  // Counts attempts, which a test can read while the purchase is still open and no balance has
  // moved.
  size_t Tries(App& app) { return EventsNamed(app, "buy_iap_try").size(); }
};

TEST_F(IAPTest, BeforeTheStoreStartsPricesReadErrorAndABuyEndsInTheFailurePopup) {
  App& app = InShop(0, 0, false);
  EXPECT_EQ(LabelOf(app, "CrystalPack0", "priceText"), "ERROR!");
  EXPECT_EQ(LabelOf(app, "NoAdsBuyButton", "priceText"), "ERROR!");
  testkit::Finger finger(h, app);
  // No wait follows: with no store to ask, the failure popup and the cleared flags must be there
  // at once.
  ASSERT_TRUE(TapMain(app, "CrystalPack0"));
  EXPECT_TRUE(WarningShown(app));
  EXPECT_FALSE(BlockPanelShown(app));
  EXPECT_FALSE(Wrapper(app).isPaying);
  {
    App::Scope s(app);
    EXPECT_FALSE(AdManager::Instance()->IsStopAutoPlayAd());
  }
  EXPECT_EQ(Crystals(app), 0);
}

TEST_F(IAPTest, PricesShowTheLocalPriceAndItsCurrencyCode) {
  App& app = InShop(0, 0);
  EXPECT_EQ(LabelOf(app, "CrystalPack1", "priceText"), "5900 KRW");
  EXPECT_EQ(LabelOf(app, "CrystalPack1", "countText"), "300");
  EXPECT_EQ(LabelOf(app, "NoAdsBuyButton", "priceText"), "5900 KRW");
  EXPECT_EQ(Text(app, "notPriceText"), "29500");
}

TEST_F(IAPTest, CrystalPackGrantsItsCrystalsOnceAndTheCounterEndsOnTheTotal) {
  // Starting from 7 shows that the grant is added, not written over the balance: 7 + 1000 = 1007.
  App& app = InShop(0, 7);
  Sell(app, 0, 1000);
  // Set up before the press, so that it holds the lines the purchase writes.
  testkit::LogCapture log;
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CrystalPack0"));
  ASSERT_TRUE(Settled(app));
  EXPECT_EQ(Crystals(app), 1007);
  ASSERT_TRUE(Wrapper(app).lastArgs);
  const std::string transaction = Wrapper(app).lastArgs->product.transactionId;
  // An empty id would make the search of the log below meaningless.
  ASSERT_FALSE(transaction.empty());
  EXPECT_TRUE(log.Has("Purchase Result args: brisora_crystal_1000"));
  EXPECT_FALSE(log.Has(transaction)) << "the log names the product, never the receipt";
  {
    App::Scope s(app);
    // 31 is the whole part of the root of 1,000. Since 31 x 31 = 961 falls 39 short, the flying
    // icons alone cannot bring the counter to its end.
    EXPECT_EQ(WealthUIManager::Instance()->curSpawnCrystal(), 31) << "31 icons of 31";
  }
  ASSERT_TRUE(Until(app, [] { return WealthUIManager::Instance()->curSpawnCrystal() == 0; }, 200));
  // Once the last icon has landed the text must read the true balance, not the sum of the icons.
  EXPECT_EQ(Text(app, "CrystalText"), "1007");
  EXPECT_EQ(EventsNamed(app, "buy_iap_success").size(), 1u);

  // The store hands the same purchase over again: it was granted already.
  Store(app).RedeliverLast();
  // Gives the second delivery time to be handled, so an unchanged balance means it was turned down
  // and not merely late.
  h.Step(3);
  EXPECT_EQ(Crystals(app), 1007);
}

TEST_F(IAPTest, NoAdsGivesCrystalsHidesTheBannerAndTheOfferAlsoAfterARestart) {
  App& app = InShop(0, 0);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "NoAdsBuyButton"));
  ASSERT_TRUE(Settled(app));
  EXPECT_EQ(Crystals(app), 300);
  {
    App::Scope s(app);
    EXPECT_TRUE(User::Instance()->userData.isNoAds);
    EXPECT_EQ(WealthUIManager::Instance()->curSpawnCrystal(), 30) << "30 icons of 10";
    EXPECT_FALSE(GameObject::Find("NoAdsOffer")) << "the offer went";
  }
  // The second app opens on the same directory, which makes it a restart with the saved user.
  const std::filesystem::path dataDir = app.config().dataDir;
  // With -1 for both balances the saved ones stay: the crystals are still the 300 of the purchase.
  App& again = Player(-1, -1, {}, true, dataDir);
  EnterShop(again);
  App::Scope s(again);
  EXPECT_TRUE(User::Instance()->userData.isNoAds);
  EXPECT_EQ(User::Instance()->userData.crystal, 300);
  EXPECT_FALSE(GameObject::Find("NoAdsOffer")) << "not offered again";
  // No banner canvas at all is as good as one that is hidden.
  EXPECT_FALSE(AdManager::Instance()->bannerCanvas && AdManager::Instance()->bannerCanvas->activeInHierarchy());
}

TEST_F(IAPTest, ADeliveryOfAnotherProductIsNotTheOneBeingBought) {
  App& app = InShop(0, 0);
  // Pending keeps the button's own purchase open while the other product arrives.
  Store(app).QueuePurchaseOutcome(PurchaseOutcome::Pending);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CrystalPack1"));
  h.Step(2);
  Store(app).DeliverUnrequested("brisora_magical_package");  // paid for, but not what the button asked
  h.Step(3);
  // Neither the crystals of the pack nor the end of the purchase may come from the wrong product:
  // the flag and the panel stay until the store answers for the pack itself.
  EXPECT_EQ(Crystals(app), 0);
  EXPECT_TRUE(Wrapper(app).isPaying) << "the purchase asked for still runs";
  EXPECT_TRUE(BlockPanelShown(app));
  // Now the store answers for the pack, which brings its 300 crystals and ends the purchase.
  Store(app).ResolvePending(PurchaseOutcome::Success);
  ASSERT_TRUE(Settled(app));
  EXPECT_EQ(Crystals(app), 300);
}

TEST_F(IAPTest, APurchaseDeliveredWhileNothingIsBoughtIsGrantedByItsIdOnce) {
  App& app = InShop(0, 0);
  // No button is waiting, so the grant has to be worked out from the product id alone.
  Store(app).DeliverUnrequested("brisora_crystal_60");  // a deferred payment, or one a crash cut off
  ASSERT_TRUE(Until(app, [] { return User::Instance()->userData.crystal == 60; }, 10));
  Store(app).RedeliverLast();
  h.Step(3);
  EXPECT_EQ(Crystals(app), 60);
  EXPECT_EQ(EventsNamed(app, "buy_iap_success").size(), 0u) << "no buying screen took it";
}

TEST_F(IAPTest, APackageDeliveredWithNoPackagePageWaitingIsGrantedByItsIdOnce) {
  App& app = InShop(0, 0);
  const int contents[] = {250007, 260006, 280014};  // the magical package
  Store(app).DeliverUnrequested("brisora_magical_package");
  // Waits for the first item; the other two are checked below, after the second delivery has been
  // dealt with. A count of 2 there would mean it was granted again.
  ASSERT_TRUE(Until(app, [&] { return Owned(app, contents[0]) == 1; }, 10));
  Store(app).RedeliverLast();
  h.Step(3);
  for (int code : contents) EXPECT_EQ(Owned(app, code), 1) << code;
  App::Scope s(app);
  EXPECT_TRUE(ShopProductDataContainer::IsBuySpecialOffer(800005)) << "marked bought, as a bought package is";
}

TEST_F(IAPTest, ASecondPressWhileBuyingDoesNothing) {
  App& app = InShop(0, 0);
  // Leaves the purchase running, so that the second press falls into it.
  Store(app).QueuePurchaseOutcome(PurchaseOutcome::Pending);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CrystalPack0"));
  h.Step(2);
  platform::Vector2 pack;
  {
    App::Scope s(app);
    pack = *platform::ui::ScriptRunner::ScreenCentre(*GameObject::Find("CrystalPack0"));
  }
  // Pressed by position and not by name, because the panel lies over the button and should catch
  // the press. The result is not asserted.
  finger.Tap(pack);  // where the pack button sits, under the panel
  {
    App::Scope s(app);
    // Goes past the panel. It must start nothing either, so the guard cannot lie in the panel
    // alone.
    GameObject::Find("CrystalPack0")->GetComponent<CrystalBuyButton>()->OnClick();  // even a call gets through nothing
  }
  h.Step(2);
  EXPECT_EQ(Tries(app), 1u);
  Store(app).ResolvePending(PurchaseOutcome::Success);
  ASSERT_TRUE(Settled(app));
  // One pack of 60, not two.
  EXPECT_EQ(Crystals(app), 60);
}

TEST_F(IAPTest, APurchaseThatOutlivesItsButtonIsStillGrantedAndEnded) {
  App& app = InShop(0, 0);
  Store(app).QueuePurchaseOutcome(PurchaseOutcome::Pending);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CrystalPack1"));
  {
    App::Scope s(app);
    app.scenes().LoadScene(kHomeScene);  // the page goes while the store thinks
  }
  // The purchase may be resolved only after the button is gone; before that the test would be an
  // ordinary purchase.
  ASSERT_TRUE(Until(app, [] { return !GameObject::Find("CrystalPack1"); }, 10));
  Store(app).ResolvePending(PurchaseOutcome::Success);
  // Grant and flags must therefore rest on the wrapper, which lives on after the scene, and not on
  // the button that started the purchase.
  ASSERT_TRUE(Settled(app));
  EXPECT_EQ(Crystals(app), 300);
}

TEST_F(IAPTest, CancelledPurchaseEndsInTheFailurePopupWithFlagsCleared) {
  App& app = InShop(0, 0);
  Store(app).QueuePurchaseOutcome(PurchaseOutcome::Cancel);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CrystalPack2"));
  ASSERT_TRUE(Settled(app));
  EXPECT_TRUE(WarningShown(app));
  EXPECT_EQ(Crystals(app), 0);
  // A cancel is logged as a failure, once.
  EXPECT_EQ(EventsNamed(app, "buy_iap_fail").size(), 1u);
  App::Scope s(app);
  // The stop on advertisements that play by themselves must not outlast the purchase, even a
  // failed one.
  EXPECT_FALSE(AdManager::Instance()->IsStopAutoPlayAd());
}

TEST_F(IAPTest, WrapperFindsTheRowByTypeAndIdThenQuantity) {
  App& app = Player(0, 0);
  App::Scope s(app);
  IAP& iap = *IAP::instance();
  iap.packageList = {{SHOP_TYPE_CRYSTAL, 60, 1, {}, "a"}, {SHOP_TYPE_PACKAGE, 5, 1, {}, "b"}, {SHOP_TYPE_PACKAGE, 5, 2, {}, "c"}};
  struct Case {
    int type, id, quantity;
    const char* product;  // null: no row
  };
  // Quantity 9 still finds row a, the one crystal row with id 60. The two package rows with id 5
  // are told apart by quantity: 2 gives c, and 3 gives no row. Id 60 under another type finds
  // nothing.
  const Case cases[] = {{SHOP_TYPE_CRYSTAL, 60, 9, "a"}, {SHOP_TYPE_PACKAGE, 5, 2, "c"}, {SHOP_TYPE_PACKAGE, 5, 3, nullptr},
                        {SHOP_TYPE_NO_ADS, 60, 1, nullptr}};
  for (const Case& c : cases) {
    const SOItem* row = iap.GetSOItem(c.type, c.id, c.quantity);
    EXPECT_EQ(row ? row->ProductID : "none", c.product ? c.product : "none") << c.type << " " << c.id << " " << c.quantity;
  }
  bool failed = false;
  // The failure callback must run inside the call, since it is checked without a step. The success
  // callback is null and must not be needed.
  iap.BuyProduct({SHOP_TYPE_NO_ADS, 60, 1, {}, "x"}, nullptr, [&] { failed = true; });
  EXPECT_TRUE(failed) << "no row: the failure at once";
}

TEST_F(IAPTest, CoinPackTestsTheCrystalsThenPaysOncePerConfirmation) {
  App& app = InShop(0, 9);  // the first pack costs 10
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "CoinPack0"));
  EXPECT_TRUE(WarningShown(app));
  {
    App::Scope s(app);
    // 25 pays for one pack and leaves 15, still enough for another. The no at the end is then a
    // choice and not a lack of crystals.
    User::Instance()->userData.crystal = 25;
  }
  // The warning has to be closed before the pack can be pressed again.
  ASSERT_TRUE(finger.Tap("btnConfirm"));
  ASSERT_TRUE(TapMain(app, "CoinPack0"));
  EXPECT_EQ(TextOf(app, "CurrencyBuyPopup/Window/countText"), "1000") << "the pack's own confirmation";
  EXPECT_TRUE(Shown(app, "CurrencyBuyPopup/Window/currencyImage"));
  EXPECT_EQ(TextOf(app, "CurrencyBuyPopup/Window/leftButton/leftButtonText"), "10");
  ASSERT_TRUE(finger.Tap("leftButton"));
  EXPECT_FALSE(Shown(app, "CurrencyBuyPopup"));
  EXPECT_EQ(Coins(app), 1000);
  EXPECT_EQ(Crystals(app), 15);
  {
    App::Scope s(app);
    EXPECT_EQ(WealthUIManager::Instance()->curSpawnCoin(), 10) << "10 icons of 10";
  }
  EXPECT_EQ(Text(app, "CrystalText"), "15") << "the spend shows at once";
  ASSERT_TRUE(TapMain(app, "CoinPack0"));
  ASSERT_TRUE(finger.Tap("rightButton"));
  // Opening the confirmation takes nothing; the crystals go on yes.
  EXPECT_EQ(Crystals(app), 15) << "no: nothing paid";
}

TEST_F(IAPTest, CoinPackFliesTheRootOfATenthOfItsCoins) {
  App& app = InShop(0, 1000);
  testkit::Finger finger(h, app);
  struct Case {
    int coins, icons;
  };
  // The count is the whole part of the root of a tenth: 5000 gives 500 and 22.4, so 22; 1000 gives
  // 100, so 10; 5 gives 0. The last pack is still paid for and granted, with no icon in flight.
  const Case cases[] = {{5000, 22}, {1000, 10}, {5, 0}};
  int paid = 0, gained = 0;
  for (const Case& c : cases) {
    {
      App::Scope s(app);
      // The price is 7 in each round, so the crystals go from 1000 to 993, 986 and 979.
      GameObject::Find("CoinPack1")->GetComponent<CoinBuyButton>()->coinPackData = CoinPackData{c.coins, "CRYSTAL", "", 7};
    }
    ASSERT_TRUE(TapMain(app, "CoinPack1"));
    ASSERT_TRUE(finger.Tap("leftButton"));
    // One app serves the three rounds, so the totals run on.
    paid += 7;
    gained += c.coins;
    App::Scope s(app);
    EXPECT_EQ(WealthUIManager::Instance()->curSpawnCoin(), c.icons) << c.coins;
    EXPECT_EQ(User::Instance()->userData.coin, gained);
    EXPECT_EQ(User::Instance()->userData.crystal, 1000 - paid);
    // Icons still in flight would be added to the count of the next round.
    h.Step(120);  // the icons land
  }
}

}  // namespace

namespace {

// Needs no shop: the button is put together by hand on a bare canvas, with its label and picture
// assigned before the first step.
TEST(CrystalPayButtonTest, FreeBelowOneElseTheNumberWithTheIconOnItsLeft) {
  platform::Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  GameObject* canvas = UiKit::Canvas("Canvas", nullptr, 0);
  auto* pay = GameObject::Create("CrystalPayButton", canvas)->AddComponent<CrystalPayButton>();
  pay->priceText = UiKit::Text("priceText", pay->gameObject(), {{300, 80}, {40, 0}}, {});
  pay->crystalImage = UiKit::Image("crystalImage", pay->gameObject(), {{60, 60}, {}}, platform::Color::White());
  h.Step(1);
  struct Case {
    int price;
    const char* text;
    bool icon;
    platform::ui::TextAnchor align;
  };
  // Free means below 1, so a negative price reads like 0. SetText sets the text, the icon and the
  // alignment together: centred when the label stands alone, to the right when the icon needs
  // room.
  const Case cases[] = {{0, "FREE", false, platform::ui::TextAnchor::MiddleCenter},
                        {-5, "FREE", false, platform::ui::TextAnchor::MiddleCenter},
                        {120, "120", true, platform::ui::TextAnchor::MiddleRight}};
  for (const Case& c : cases) {
    pay->SetText(c.price);
    EXPECT_EQ(pay->priceText->text(), c.text) << c.price;
    EXPECT_EQ(pay->crystalImage->gameObject()->activeSelf(), c.icon) << c.price;
    EXPECT_EQ(pay->priceText->alignment(), c.align) << c.price;
  }
  // The last row left the icon on, so its place is compared while it shows.
  EXPECT_LT(pay->crystalImage->transform().position().x, pay->priceText->transform().position().x);
}

}  // namespace
