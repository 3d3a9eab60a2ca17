// The shop as a player sees it, drawn: the main page, a ten-draw's row of items on the gacha page
// and the resale page with a player's spare parts. BRISORA_SHOP_PNG, BRISORA_SHOP_GACHA_PNG and
// BRISORA_SHOP_RESELL_PNG keep the pictures there.

#include <gtest/gtest.h>

#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;

class ShopSceneTest : public testkit::ShopKit {
 protected:
  ::testing::AssertionResult Picture(App& app, const char* name, const char* env, testkit::ScreenPicture& out) {
    h.StepSeconds(1);
    return testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture(name, env), out);
  }
  testkit::TempDir dir;
};

TEST_F(ShopSceneTest, MainPageShowsOffersBoxesDealsAndPacks) {
  App& app = Player(1234, 500, {}, true, {}, true);
  EnterShop(app);
  testkit::ScreenPicture page;
  ASSERT_TRUE(Picture(app, "shop.png", "BRISORA_SHOP_PNG", page));
  EXPECT_TRUE(page.HasMarks({540, 960 + 610}, {700, 150})) << "the offer banner";
  EXPECT_TRUE(page.HasMarks({540 - 345, 960 + 415}, {300, 120})) << "the golden box";
  EXPECT_TRUE(page.HasMarks({540, 960 + 55}, {300, 140})) << "a daily deal";
  EXPECT_TRUE(page.HasMarks({540 - 390, 960 - 165}, {200, 140})) << "the first crystal pack";
}

TEST_F(ShopSceneTest, TenDrawShowsItsRowOfItemsAndPays) {
  App& app = Player(0, 500, {}, true, {}, true);
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("toGachaButton"));
  ASSERT_TRUE(finger.Tap("Gacha800003x10"));
  ASSERT_TRUE(ChooseLeft(app));
  ASSERT_TRUE(finger.Tap("openButton"));
  ASSERT_TRUE(finger.Tap("skipButton"));
  testkit::ScreenPicture row;
  ASSERT_TRUE(Picture(app, "shop_gacha.png", "BRISORA_SHOP_GACHA_PNG", row));
  EXPECT_TRUE(row.HasMarks({540, 960 + 140}, {900, 360})) << "the ten icons";
  EXPECT_EQ(Crystals(app), 230);
}

TEST_F(ShopSceneTest, ResalePageListsSpareParts) {
  App& app = Player(0, 0, {}, true, {}, true);
  {
    App::Scope s(app);
    for (int code : {120010, 120011, 120012}) brisora::User::Instance()->itemInventory->GetItem(code, 3, true);
  }
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("toResellButton"));
  ASSERT_TRUE(finger.Tap("ShopCanvas/resellCanvas/resellList/ResellPartIcon0/selectButton"));
  ASSERT_TRUE(finger.Tap("ShopCanvas/resellCanvas/resellList/ResellPartIcon0/countButtonObject/plusButton"));
  testkit::ScreenPicture page;
  ASSERT_TRUE(Picture(app, "shop_resell.png", "BRISORA_SHOP_RESELL_PNG", page));
  EXPECT_TRUE(page.HasMarks({540 - 360, 960 + 330}, {200, 200})) << "the first entry";
}

}  // namespace
