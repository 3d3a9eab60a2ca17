#pragma once
// Builds the offers: the carousel "gachaShopPage" at `y` of a page (labels "productName" and
// "timeText", dots "pageDot<i>", "previousButton", "nextButton", the banner's "showInfoButton"),
// and the package page "packageShopInfoPage" (hidden) on the canvas ("titleText",
// "subTitleText", contents "PackageIcon<i>", "crystalPayButton", "inappPayButton").

namespace platform {
class GameObject;
}

namespace brisora {

class GachaShopPage;
class PackageShopInfoPage;

class PackageBuilder {
 public:
  static constexpr int kDots = 8;
  static constexpr int kContents = 6;

  static GachaShopPage* BuildCarousel(platform::GameObject* page, float y);
  static PackageShopInfoPage* BuildPage(platform::GameObject* canvas);
};

}  // namespace brisora
