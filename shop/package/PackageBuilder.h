#pragma once
// Builds the offers: the carousel "gachaShopPage" at `y` of a page (labels "productName" and
// "timeText", dots "pageDot<i>", "previousButton", "nextButton", the banner's "showInfoButton"),
// and the package page "packageShopInfoPage" (hidden) on the canvas ("titleText",
// "subTitleText", the contents list with the try-on, "crystalPayButton", "inappPayButton").

#include <functional>

namespace platform {
class GameObject;
}

namespace brisora {

class CharacterCaptureCamera;
class GachaShopPage;
class FeaturedOfferInfoPage;
class FeaturedOfferSizeFilter;
class PackageShopInfoPage;

class PackageBuilder {
 public:
  static constexpr int kDots = 8;
  static constexpr int kContents = 6;

  static constexpr float kCarouselHeight = 210, kBannerHeight = 180;
  static constexpr int kWelcomePackage = 800005;
  static constexpr int kPremiumPackages[] = {800009, 800010};

  static GachaShopPage* BuildCarousel(platform::GameObject* page, float y);
  // The offer stack "specialOfferStack" (pivot at its top, sized by its banners) under `content`,
  // which is laid out again when it changes: the carousel, the welcome banner
  // "FixedBanner<code>" and the premium banners "PremiumBanner<code>", each with its own
  // "showInfoButton", which opens the package through `showPackage`.
  static FeaturedOfferSizeFilter* BuildOfferStack(platform::GameObject* content,
                                                  const std::function<void(int)>& showPackage);
  static PackageShopInfoPage* BuildPage(platform::GameObject* canvas, CharacterCaptureCamera* camera);
  // The try-on page "featuredOfferInfoPage" (hidden) on the canvas: "packageNameText", one
  // "offerItemButton<i>" per item (kContents), the try-on "gachaShopItemPreview" and "offerBuyButton".
  static FeaturedOfferInfoPage* BuildOfferInfoPage(platform::GameObject* canvas, CharacterCaptureCamera* camera);
};

}  // namespace brisora
