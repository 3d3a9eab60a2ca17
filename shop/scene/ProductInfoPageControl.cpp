/*
 * Routes a product to one of two pages and switches pages and headings together. SetGacha needs a
 * look and reports whether it opened the page; SetProduct picks the page by product type. Both
 * test the target page before they switch, so a missing page leaves the view as it was.
 */
#include "shop/scene/ProductInfoPageControl.h"

#include <utility>

#include "shop/gachapage/GachaShopInfoPage.h"
#include "shop/package/PackageShopInfoPage.h"

namespace brisora {

namespace {

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* o = go.get()) o->SetActive(shown);
}

bool IsPackage(const ShopProductData& product) {
  return product.productType == "PackageItem" || product.productType == "Package";
}

}  // namespace

// Sets all four objects on each call, so the other kind's page and heading go off whenever one
// comes on.
void ProductInfoPageControl::SetActiveProductObject(bool isPackage) {
  Show(gachaPage, !isPackage);
  Show(gachaText, !isPackage);
  Show(packagePage, isPackage);
  Show(packageText, isPackage);
}

bool ProductInfoPageControl::SetGacha(const ShopProductData& product, std::shared_ptr<platform::render::Sprite> image,
                                      const GachaImageInfo* gacha) {
  GachaShopInfoPage* page = gachaShopInfoPage.get();
  if (!page || !gacha) return false;
  SetActiveProductObject(false);
  page->SetPage(product, std::move(image), gacha);
  return true;
}

void ProductInfoPageControl::SetProduct(const ShopProductData& product, std::shared_ptr<platform::render::Sprite> image) {
  if (IsPackage(product)) {
    PackageShopInfoPage* page = packageShopInfoPage.get();
    if (!page) return;
    SetActiveProductObject(true);
    // The package page gets no image; `image` serves the gacha page alone.
    page->SetPackage(product);
    return;
  }
  if (GachaShopInfoPage* page = gachaShopInfoPage.get()) {
    SetActiveProductObject(false);
    page->SetPage(product, std::move(image), nullptr);
  }
}

void ProductInfoPageControl::RemapReferences(const platform::CloneMap& map) {
  gachaPage = map.Map(gachaPage.get());
  gachaText = map.Map(gachaText.get());
  packagePage = map.Map(packagePage.get());
  packageText = map.Map(packageText.get());
  gachaShopInfoPage = map.Map(gachaShopInfoPage.get());
  packageShopInfoPage = map.Map(packageShopInfoPage.get());
}

}  // namespace brisora
