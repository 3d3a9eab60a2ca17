// Packages and special offers: the carousel's dots and wrap, the end date, the package page's
// purchases for crystals and through the store, the refusals before anything is paid, and the
// grant of a package's rows.

#include <gtest/gtest.h>

#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/store/SimStore.h"
#include "shop/iap/IAP.h"
#include "shop/package/GachaShopPage.h"
#include "shop/package/PackageShopInfoPage.h"
#include "shop/gacha/FeaturedOfferGetter.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using brisora::ShopProductData;
using platform::App;

// The seed's magical package (store, three rows) and a crystal one made from it.
constexpr int kStorePackage = 800005;
constexpr int kCrystalPackage = 800006;

// Builds a catalogue row with the fields these tests depend on; the rest keep the defaults of
// ShopProductData. The row is flagged as a special offer, so it reaches the carousel. The price
// defaults to 0, which the "IAP" rows leave as it is.
ShopProductData Offer(int code, std::string type, std::string priceType, int price = 0) {
  ShopProductData row;
  row.product = code;
  row.productType = std::move(type);
  row.specialOfferDisplay = 1;
  row.priceType = std::move(priceType);
  row.priceValue = price;
  row.startTime = "01/01/2024 00:00:00";
  // The month comes first: the carousel test expects this text back as "~2024.3.5", without
  // leading zeros and without the time.
  row.endTime = "03/05/2024 12:00:00";
  return row;
}

class PackageTest : public testkit::ShopKit {
 protected:
  // A shop whose catalogue holds exactly `offers`.
  App& Shop(int crystals, std::vector<ShopProductData> offers) {
    App& app = Player(0, crystals);
    {
      App::Scope s(app);
      // Runs after the player exists and before EnterShop, so that the shop's pages are built from
      // these offers and not from the sample catalogue.
      brisora::ShopProductDataContainer::Init(std::move(offers));
    }
    EnterShop(app);
    return app;
  }
  brisora::PackageShopInfoPage* Page(App& app) {
    App::Scope s(app);
    return FindIn(app, "ShopCanvas")->FindChild("packageShopInfoPage")->GetComponent<brisora::PackageShopInfoPage>();
  }
  void OpenPackage(App& app, int code) {
    App::Scope s(app);
    auto* carousel = app.Find("gachaShopPage")->GetComponent<brisora::GachaShopPage>();
    while (carousel->packageDatas[static_cast<size_t>(carousel->nowPage)].product != code) carousel->NextPage();
  }
  // Reads the flag that a store purchase holds while it runs. The store test polls it to learn
  // that the answer has been handled.
  bool IsPaying(App& app) {
    App::Scope s(app);
    return brisora::IAP::instance()->isPaying;
  }
};

TEST_F(PackageTest, FiveOffersGiveFiveDotsWrapAndShowTheirEndDate) {
  std::vector<ShopProductData> offers;
  // Gives the codes 800005 to 800009, one dot each.
  for (int i = 0; i < 5; ++i) offers.push_back(Offer(800005 + i, "Package", "IAP"));
  App& app = Shop(0, offers);
  App::Scope s(app);
  auto* carousel = app.Find("gachaShopPage")->GetComponent<brisora::GachaShopPage>();
  EXPECT_EQ(carousel->ShownDots(), 5);
  EXPECT_EQ(TextOf(app, "gachaShopPage/showInfoButton/timeText"), "~2024.3.5");
  testkit::Finger finger(h, app);
  // From page 0 the presses lead to 1, 2, 3, 4 and back to 0, so the fifth press is the one that
  // tests the wrap.
  for (int press = 1; press <= 5; ++press) ASSERT_TRUE(finger.Tap("nextButton"));
  EXPECT_EQ(carousel->nowPage, 0) << "after the fifth the first again";
  // The wrap must also work backwards: one step before page 0 is page 4, the last of five.
  ASSERT_TRUE(finger.Tap("previousButton"));
  EXPECT_EQ(carousel->nowPage, 4);
  // Waits slightly more than one turn, so the automatic turn is due. Starting on the last page
  // makes it cross the wrap as well.
  h.StepSeconds(brisora::GachaShopPage::kTurnSeconds + 0.2f);
  EXPECT_EQ(carousel->nowPage, 0) << "turned by itself outside the tutorial";
}

// Follows the player's way through the screens: the carousel's info button opens the package page,
// the pay button asks, and btnYes confirms. The price must be taken once and the rows granted
// once.
TEST_F(PackageTest, CrystalPackageGrantsItsRowsOnceAndPays) {
  App& app = Shop(500, {Offer(kCrystalPackage, "Package", "CRYSTAL", 300)});
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("showInfoButton"));
  ASSERT_TRUE(finger.Tap("crystalPayButton"));
  ASSERT_TRUE(finger.Tap("btnYes"));
  // 500 crystals less the price of 300.
  EXPECT_EQ(Crystals(app), 200);
  for (int code : {250022, 260020, 120023}) EXPECT_EQ(Owned(app, code), 1) << code;
  EXPECT_EQ(EventsNamed(app, "result_packageitem").size(), 1u);
  // The three were new: each entry sparkles under the dimmer, then the page is plain again.
  const std::string entry = "packageShopInfoPage/contentsScroll/contents/ProbabilityIcon";
  EXPECT_TRUE(Shown(app, "packageShopInfoPage/deam"));
  // The icons count from 0, so this waits for the third and last entry. Entry 0 must still be
  // sparkling at that moment, which shows that the effects overlap and do not replace one another.
  ASSERT_TRUE(Until(app, [&] { return Shown(app, entry + "2/particles"); }, 60));
  EXPECT_TRUE(Shown(app, entry + "0/particles"));
  ASSERT_TRUE(Until(app, [&] { return !Shown(app, "packageShopInfoPage/deam"); }, 200));
}

TEST_F(PackageTest, TryingOnAnItemShowsItAndTheMascotAnswers) {
  App& app = Shop(0, {Offer(kCrystalPackage, "Package", "CRYSTAL", 300)});
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("showInfoButton"));
  // Kept for the comparison below: the answer to a try-on may be one of several lines, so the test
  // only asks that it differs from the greeting.
  const std::string greeting = TextOf(app, "specialOfferCat/catText");
  EXPECT_EQ(greeting, "Welcome, meow! Take your time, meow.");
  h.StepSeconds(0.2);
  ASSERT_TRUE(finger.Tap("ShopCanvas/packageShopInfoPage/contentsScroll/contents/ProbabilityIcon1/gachaItemIcon"));
  EXPECT_TRUE(Shown(app, "packageShopInfoPage/gachaShopItemPreview"));
  EXPECT_NE(TextOf(app, "specialOfferCat/catText"), greeting) << "one of its own lines";
  // The preview is its own close button: a tap on it hides it again.
  ASSERT_TRUE(finger.Tap("ShopCanvas/packageShopInfoPage/gachaShopItemPreview"));
  EXPECT_FALSE(Shown(app, "packageShopInfoPage/gachaShopItemPreview"));
}

TEST_F(PackageTest, ProductsThatGrantNothingOrHaveNoKnownPriceAreRefusedBeforeAnyPrice) {
  struct Case {
    const char* what;
    ShopProductData offer;
  };
  // Each row breaks one condition and keeps the others valid. The 500 crystals cover the price of
  // 100, so a refusal cannot come from a balance that is too low.
  const Case cases[] = {{"unknown product type", Offer(kCrystalPackage, "Bundle", "CRYSTAL", 100)},
                        {"unknown price type", Offer(kCrystalPackage, "Package", "GEM", 100)},
                        {"package without rows", Offer(800099, "Package", "CRYSTAL", 100)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App& app = Shop(500, {c.offer});
    App::Scope s(app);
    brisora::PackageShopInfoPage* page = Page(app);
    // Sets the offer on the page and calls OnBuy directly, without the taps. The result, the
    // warning, the balance and the event log must then all agree that nothing was bought.
    page->SetPackage(c.offer);
    EXPECT_FALSE(page->OnBuy());
    EXPECT_TRUE(WarningShown(app));
    EXPECT_EQ(brisora::User::Instance()->userData.crystal, 500);
    EXPECT_EQ(EventsNamed(app, "result_packageitem").size(), 0u);
  }
}

TEST_F(PackageTest, StorePackageIsGrantedAsAskedAndAFailedPurchaseGrantsNothingAndClearsTheFlags) {
  struct Case {
    platform::store::PurchaseOutcome outcome;
    // Serves as the expected count of each row and as the mark of success: 0 also means that a
    // warning shows and the offer is not recorded as bought.
    int owned;
  };
  for (const Case& c : {Case{platform::store::PurchaseOutcome::Failure, 0}, Case{platform::store::PurchaseOutcome::Success, 1}}) {
    App& app = Shop(0, {Offer(kStorePackage, "Package", "IAP")});
    // Queued before the pay button is tapped, so that the purchase started below gets this
    // outcome. The player has no crystals, as a store package must not need them.
    platform::store::SimStore::Of(app).QueuePurchaseOutcome(c.outcome);
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap("showInfoButton"));
    ASSERT_TRUE(finger.Tap("inappPayButton"));
    // The store answers some time after the tap. Ownership and warnings are final only once the
    // paying flag has dropped, and it must drop after a failure too.
    ASSERT_TRUE(Until(app, [&] { return !IsPaying(app); }, 600));
    for (int code : {250007, 260006, 280014}) EXPECT_EQ(Owned(app, code), c.owned) << code;
    EXPECT_FALSE(BlockPanelShown(app));
    EXPECT_EQ(WarningShown(app), c.owned == 0);
    App::Scope s(app);
    EXPECT_EQ(brisora::ShopProductDataContainer::IsBuySpecialOffer(kStorePackage), c.owned == 1);
    // The page turns the product code into the store's own identifier; 800005 maps to this one.
    EXPECT_EQ(Page(app)->shopInfo.ProductID, "brisora_magical_package");
  }
}

TEST_F(PackageTest, ItemProductGrantsItsOwnCode) {
  App& app = Player(0, 0);
  App::Scope s(app);
  // Calls the grant directly, with no payment. For the type "Item" the product code is itself the
  // item to give, so no package rows are looked up.
  ASSERT_TRUE(brisora::FeaturedOfferGetter::GetSpecialOffer(Offer(250020, "Item", "CRYSTAL")));
  EXPECT_EQ(brisora::User::Instance()->itemInventory->GetItemCount(250020), 1);
}

}  // namespace

namespace {

// The stack of banners over the carousel: the welcome package while it is not bought, the premium
// packages, each placed below the one before and the stack as tall as the shown ones need.
class OfferStackTest : public testkit::ShopKit {
 protected:
  // The vertical place of the title tells the two layouts of the package page apart: 600 for
  // premium packages, 560 for those of the carousel.
  static float TitleY(App& app) {
    App::Scope s(app);
    return FindIn(app, "packageShopInfoPage/titleText")->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y;
  }
  static float StackHeight(App& app) {
    App::Scope s(app);
    return app.Find("specialOfferStack")->GetComponent<platform::ui::RectTransform>()->sizeDelta().y;
  }
};

TEST_F(OfferStackTest, WelcomeBannerLeavesTheStackOnceBought) {
  struct Case {
    bool bought;
    // Compared with == below, which works because every term is a whole number that a float holds
    // exactly.
    float height;  // 50 + the shown heights + 115 a banner + 120
  };
  // The sums are 1380 and 1085. The difference of 295 is the welcome banner itself, 180, and the
  // 115 that goes with each banner.
  for (const Case& c : {Case{false, 50 + 210 + 3 * 180 + 4 * 115 + 120}, Case{true, 50 + 210 + 2 * 180 + 3 * 115 + 120}}) {
    SCOPED_TRACE(c.bought);
    App& app = Player(0, 0);
    if (c.bought) {
      App::Scope s(app);
      // Marked as bought before the shop is entered, so the stack is first built without the
      // banner.
      brisora::ShopProductDataContainer::BuySpecialOffer(800005);
    }
    EnterShop(app);
    // The height may settle some steps after entry, so the test waits for it and prints the last
    // value if it never matches.
    ASSERT_TRUE(Until(app, [&] { return StackHeight(app) == c.height; }, 30)) << StackHeight(app);
    EXPECT_EQ(Shown(app, "FixedBanner800005"), !c.bought);
    EXPECT_EQ(TextOf(app, "PremiumBanner800009/productName"), "Premium Package 1");
    EXPECT_EQ(TextOf(app, "PremiumBanner800010/timeText"), "~2099.12.31");
    testkit::Finger finger(h, app);
    // Several banners have a child called showInfoButton, so the full path is needed to tap the
    // right one.
    ASSERT_TRUE(finger.Tap("ShopCanvas/mainCanvas/shopScroll/shopContent/specialOfferStack/PremiumBanner800010/showInfoButton"));
    EXPECT_EQ(TextOf(app, "packageShopInfoPage/titleText"), "Premium Package 2");
    EXPECT_EQ(TitleY(app), 600) << "the premium layout";
    ASSERT_TRUE(finger.Tap("backButton"));
    // Opened after a premium package on the same page, so the title must move back from 600 to 560
    // and not keep the earlier layout.
    ASSERT_TRUE(finger.Tap("ShopCanvas/mainCanvas/shopScroll/shopContent/specialOfferStack/gachaShopPage/showInfoButton"));
    EXPECT_EQ(TitleY(app), 560) << "a package of the carousel: the normal layout";
  }
}

}  // namespace
