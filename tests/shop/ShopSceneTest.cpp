// The shop as a player sees it, drawn: the main page (its top, then scrolled to the deals), a
// ten-draw's row of items on the gacha page, a gacha product's information page and the resale page
// with a player's spare parts. BRISORA_SHOP_PNG, BRISORA_SHOP_DEALS_PNG, BRISORA_SHOP_GACHA_PNG,
// BRISORA_SHOP_INFO_PNG and BRISORA_SHOP_RESELL_PNG keep the pictures there.

#include <gtest/gtest.h>

#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;

// Tests pass true as Player's last argument so that the app is drawn, and then check areas of the
// picture for marks instead of comparing it with a stored image.
class ShopSceneTest : public testkit::ShopKit {
 protected:
  ::testing::AssertionResult Picture(App& app, const char* name, const char* env, testkit::ScreenPicture& out) {
    // A second of frames lets what a tap or a scroll set in motion settle before the picture is
    // taken. Tests assert on the result, since `out` is of use only after success.
    h.StepSeconds(1);
    return testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture(name, env), out);
  }
  static platform::Vector2 Centre(App& app, const char* name) {
    App::Scope s(app);
    platform::GameObject* go = app.Find(name);
    // An absent object, or one without a screen centre, gives {0, 0}.
    return go ? platform::ui::ScriptRunner::ScreenCentre(*go).value_or(platform::Vector2{}) : platform::Vector2{};
  }
  testkit::TempDir dir;
};

TEST_F(ShopSceneTest, MainPageShowsOffersFirstAndScrollsToDealsAndPacks) {
  App& app = Player(1234, 500, {}, true, {}, true);
  EnterShop(app);
  testkit::ScreenPicture page;
  ASSERT_TRUE(Picture(app, "shop.png", "BRISORA_SHOP_PNG", page));
  // y counts upwards from the bottom edge, so 1505 is in the upper part of a screen whose middle
  // is at 960.
  EXPECT_TRUE(page.HasMarks({540, 1505}, {700, 150})) << "the offer carousel at the top";
  EXPECT_TRUE(page.HasMarks({540, 1195}, {700, 120})) << "the welcome banner below it";
  // Shows that the deals are not yet in the first picture's main area, so that the second one
  // depends on the scroll.
  EXPECT_LT(Centre(app, "DailyDeal0").y, 160) << "the deals wait further down";
  Reveal(app, "DailyDeal0");
  testkit::ScreenPicture deals;
  ASSERT_TRUE(Picture(app, "shop_deals.png", "BRISORA_SHOP_DEALS_PNG", deals));
  EXPECT_TRUE(deals.HasMarks(Centre(app, "DailyDeal0"), {250, 120})) << "a daily deal";
  EXPECT_TRUE(deals.HasMarks(Centre(app, "CrystalPack0"), {200, 120})) << "the first crystal pack";
}

TEST_F(ShopSceneTest, GachaInfoPageShowsTheBoxContentsWithTheirShares) {
  App& app = Player(0, 0, {}, true, {}, true);
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "toGachaButton"));
  // The product's button belongs to the gacha page, so that page has to be opened first.
  ASSERT_TRUE(finger.Tap("GachaInfo800003"));
  testkit::ScreenPicture page;
  ASSERT_TRUE(Picture(app, "shop_gacha_info.png", "BRISORA_SHOP_INFO_PNG", page));
  // Positions are written as offsets from the screen's middle, {540, 960}: this one is at y 1600,
  // and the one-draw button is at {310, 350}.
  EXPECT_TRUE(page.HasMarks({540, 960 + 640}, {600, 80})) << "the product's name";
  EXPECT_TRUE(page.HasMarks({540, 960 - 100}, {800, 600})) << "the contents";
  EXPECT_TRUE(page.HasMarks({540 - 230, 960 - 610}, {300, 120})) << "the one-draw button";
}

TEST_F(ShopSceneTest, TenDrawShowsItsRowOfItemsAndPays) {
  App& app = Player(0, 500, {}, true, {}, true);
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "toGachaButton"));
  ASSERT_TRUE(finger.Tap("Gacha800003x10"));
  // The left button confirms the purchase. Opening the box and skipping the show must follow in
  // this order before the row of items can be pictured.
  ASSERT_TRUE(ChooseLeft(app));
  ASSERT_TRUE(finger.Tap("openButton"));
  ASSERT_TRUE(finger.Tap("skipButton"));
  testkit::ScreenPicture row;
  ASSERT_TRUE(Picture(app, "shop_gacha.png", "BRISORA_SHOP_GACHA_PNG", row));
  EXPECT_TRUE(row.HasMarks({540, 960 + 140}, {900, 360})) << "the ten icons";
  // The ten-draw costs 270 of the 500 crystals.
  EXPECT_EQ(Crystals(app), 230);
}

TEST_F(ShopSceneTest, ResalePageListsSpareParts) {
  App& app = Player(0, 0, {}, true, {}, true);
  {
    App::Scope s(app);
    // Three of each part are given before the shop is entered, so the page has spares to list when
    // it is built.
    for (int code : {120010, 120011, 120012}) brisora::User::Instance()->itemInventory->GetItem(code, 3, true);
  }
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "toResellButton"));
  ASSERT_TRUE(finger.Tap("ShopCanvas/resellCanvas/resellList/ResellPartIcon0/selectButton"));
  // The first tap selects the entry and the second raises its count, so the picture shows an entry
  // in use.
  ASSERT_TRUE(finger.Tap("ShopCanvas/resellCanvas/resellList/ResellPartIcon0/countButtonObject/plusButton"));
  testkit::ScreenPicture page;
  ASSERT_TRUE(Picture(app, "shop_resell.png", "BRISORA_SHOP_RESELL_PNG", page));
  EXPECT_TRUE(page.HasMarks({540 - 360, 960 + 330}, {200, 200})) << "the first entry";
}

}  // namespace
