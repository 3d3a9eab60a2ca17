#pragma once
// The product information page of the shop: a gacha product's page or a package's page, each with
// its own heading, only one of them shown.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include <memory>

#include "platform/render/Sprite.h"
#include "records/online/ShopProductData.h"
#include "shop/gachapage/GachaImageInfo.h"

namespace brisora {

class GachaShopInfoPage;
class PackageShopInfoPage;

class ProductInfoPageControl : public platform::Behaviour<ProductInfoPageControl> {
 public:
  ProductInfoPageControl() = default;
  ProductInfoPageControl(const ProductInfoPageControl& o)
      : Behaviour(o), gachaPage(o.gachaPage), gachaText(o.gachaText), packagePage(o.packagePage),
        packageText(o.packageText), gachaShopInfoPage(o.gachaShopInfoPage), packageShopInfoPage(o.packageShopInfoPage) {}

  platform::Weak<platform::GameObject> gachaPage, gachaText, packagePage, packageText;  // scene
  platform::Weak<GachaShopInfoPage> gachaShopInfoPage;                                 // scene
  platform::Weak<PackageShopInfoPage> packageShopInfoPage;                             // scene

  void SetActiveProductObject(bool isPackage);
  // The gacha page of `product` in the look `gacha`; false (nothing shown) without a look.
  bool SetGacha(const ShopProductData& product, std::shared_ptr<platform::render::Sprite> image, const GachaImageInfo* gacha);
  // A package ("PackageItem", or "Package" as the catalogue names its bundles) on the package page; any other product on the gacha page, which
  // keeps what it showed when no look is given.
  void SetProduct(const ShopProductData& product, std::shared_ptr<platform::render::Sprite> image);

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
