/*
 * Checks where AdTopUI puts an element while a banner takes the top of the screen, and where it
 * goes once ads are bought. The first test reads positions without a renderer; the second draws a
 * frame and samples its pixels.
 */
#include "app/ads/AdTopUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdTestKit.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

// 1080 * 50 / 320 is 168.75, less 40 gives 128.75, so an element at y 500 moves to 371.25.
constexpr float kDown = 1080 * 50 / 320.0f - 40;

TEST(AdTopUI, SitsBelowTheBannerWithoutDriftAndReturnsWhenAdsAreBought) {
  AdTestKit kit;
  auto* element = platform::GameObject::Create("TopBar");
  element->transform().set_position({10, 500, 3});
  element->AddComponent<AdTopUI>();
  kit.harness().Step();
  auto at = [&] { return element->transform().position(); };
  EXPECT_FLOAT_EQ(at().y, 500 - kDown);
  // Repeating the event must not add the offset again. If each call moved the element from where
  // it stood, y would end at 500 - 4 * 128.75 = -15.
  for (int i = 0; i < 3; ++i) kit.manager().OnDisableBannerEvent.Invoke();
  EXPECT_FLOAT_EQ(at().x, 10);
  EXPECT_FLOAT_EQ(at().y, 500 - kDown);
  EXPECT_FLOAT_EQ(at().z, 3);

  kit.manager().SetActiveBannder(true);
  kit.user().userData.isNoAds = true;
  // isNoAds is set before the banner goes off, so this call finds the purchase and the element
  // returns. Its z comes back as 0, not the 3 it started with.
  kit.manager().SetActiveBannder(false);
  EXPECT_FLOAT_EQ(at().x, 10);
  EXPECT_FLOAT_EQ(at().y, 500);
  EXPECT_FLOAT_EQ(at().z, 0);

  kit.app().Destroy(element);
  kit.harness().Step();
  kit.manager().OnDisableBannerEvent.Invoke();  // the destroyed element has left the event
}

// The banner's backdrop across the top with a top bar moved below it ($BRISORA_ADS_BANNER_PNG keeps
// the picture).
TEST(AdTopUI, BannerBackdropDrawsAboveTheMovedTopBar) {
  AdStart start;
  start.renderer = true;
  AdTestKit kit(start);
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  canvas->AddComponent<platform::ui::CanvasScaler>();
  auto* bar = platform::GameObject::Create("TopBar", canvas)->AddComponent<platform::ui::Image>();
  // Anchors and pivot pin the bar to the top edge at full width, 160 high.
  bar->rectTransform()->set_anchorMin({0, 1});
  bar->rectTransform()->set_anchorMax({1, 1});
  bar->rectTransform()->set_pivot({0.5f, 1});
  bar->rectTransform()->set_sizeDelta({0, 160});
  bar->set_color(platform::Color(0.3f, 0.6f, 1.0f));
  kit.harness().Step();
  bar->gameObject()->AddComponent<AdTopUI>();
  kit.manager().SetActiveBannder(true);
  kit.harness().Step(2);

  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("ads_banner.png", "BRISORA_ADS_BANNER_PNG");
  ASSERT_TRUE(platform::render::Renderer::Of(kit.app()).Screenshot(file).ok());
  auto shot = platform::render::Texture::Load(file);
  ASSERT_TRUE(shot.ok()) << shot.error();
  // Rows count from the bottom, so these samples lie 20 and 220 below the top. At a canvas scale
  // of 1 the moved bar covers about 129 to 289 below the top, which includes the second.
  const auto banner = (*shot)->GetPixel(540, 1920 - 20);
  const auto barPixel = (*shot)->GetPixel(540, 1920 - 220);
  EXPECT_LT(banner.r + banner.g + banner.b, 150) << "dark backdrop at the top";
  EXPECT_GT(barPixel.b, 200) << "the top bar below it";
  EXPECT_LT(banner.b, 100) << "the bar is not under the backdrop";
}

}  // namespace
}  // namespace brisora
