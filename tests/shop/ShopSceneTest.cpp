// The stand-in shop page as a player sees it: counters, packs with their prices, the offer and the
// box-opening screen after a ten-draw, drawn. BRISORA_SHOP_PNG, BRISORA_SHOP_OPEN_PNG and BRISORA_SHOP_ROW_PNG keep the pictures there.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;

class ShopSceneTest : public testkit::ShopKit {};

TEST_F(ShopSceneTest, PageShowsCountersPacksAndTheRowOfTenAfterADraw) {
  App& app = Player(1234, 500, {}, true, {}, true);
  EnterShop(app);
  h.StepSeconds(1);
  const testkit::TempDir dir;
  testkit::ScreenPicture page;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture("shop.png", "BRISORA_SHOP_PNG"), page));
  EXPECT_TRUE(page.HasMarks({1000, 1720}, {100, 40})) << "the crystal counter's number";
  EXPECT_TRUE(page.HasMarks({540 - 390, 960 + 520}, {200, 140})) << "the first crystal pack";

  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("Gacha800003x10"));
  ASSERT_TRUE(finger.Tap("openButton"));
  h.StepSeconds(0.3f);
  testkit::ScreenPicture opened;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture("shop_open.png", "BRISORA_SHOP_OPEN_PNG"), opened));
  EXPECT_TRUE(opened.HasMarks({540, 960 + 430}, {300, 300})) << "the item out of the box";
  ASSERT_TRUE(finger.Tap("skipButton"));
  h.StepSeconds(1.5f);
  testkit::ScreenPicture row;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture("shop_row.png", "BRISORA_SHOP_ROW_PNG"), row));
  EXPECT_TRUE(row.HasMarks({540, 960 + 140}, {900, 360})) << "the ten icons";
  EXPECT_EQ(Crystals(app), 230);
}

}  // namespace
