#pragma once
// The root of the "Shop" scene: one of its pages at a time (the main page, the gacha page, the
// resale page; a package page over them), the package asked for on entry (ShopEntry) opened once,
// and the back button: from a page to the main page, from the main page to the lobby.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "shop/gachapage/GachaImageInfo.h"

namespace brisora {

class CurrenyShopScroll;
class DailyDealPage;
class FeaturedOfferInfoPage;
class FixedOfferPage;
class GachaShopInfoPage;
class PackageShopInfoPage;
class ProductInfoPageControl;

class ShopManager : public platform::Behaviour<ShopManager> {
 public:
  enum class ShopPageType { MAIN = 0, SPECIAL_OFFER_INFO = 1, GACHA_INFO = 2, RESELL = 3 };

  ShopManager() = default;
  ShopManager(const ShopManager&) = delete;

  static ShopManager* instance();
  // Raised when the shop is ready (the tutorial listens).
  static platform::Event<>& OnInitEvent();
  static int openPackageId();
  static void set_openPackageId(int productCode);

  platform::Weak<platform::ui::Button> backButton;                // scene
  platform::Weak<platform::GameObject> mainCanvas, gachaInfoCanvas, resellCanvas;  // scene
  platform::Weak<DailyDealPage> dailyDealPage;                    // scene
  platform::Weak<CurrenyShopScroll> currenyShopScroll;            // scene
  platform::Weak<PackageShopInfoPage> packageShopInfoPage;        // scene
  platform::Weak<GachaShopInfoPage> gachaShopInfoPage;            // scene
  platform::Weak<ProductInfoPageControl> productInfoPageControl;  // scene: shows one of the two pages above
  platform::Weak<FixedOfferPage> fixedOfferPage;                  // scene: on the package page
  platform::Weak<FeaturedOfferInfoPage> featuredOfferInfoPage;    // scene: an offer's try-on page
  std::vector<GachaImageInfo> gachaImageInfos;                    // scene: the look of each gacha product
  std::function<void(std::string_view)> moveScene;                // scene

  ShopPageType nowShopPageType = ShopPageType::MAIN;

  void Init();
  void ToMain();
  void ToTargetPackagePage();
  void ToGachaInfo();
  void ToResell();
  void ShowPackage(int productCode);
  // The information page of a gacha product over the current page.
  void ShowGachaProduct(int productCode);
  // The try-on page of the package shown; back leads to the package again.
  void ShowOfferInfo();
  void SetShopPageType(ShopPageType type) { nowShopPageType = type; }
  void ClickBackButton();
  void ToLobby();

  void Awake() override;
  void Start() override { Init(); }
};

}  // namespace brisora
