/*
 * Creates the purchase wrapper object and fills its package list from two fixed tables plus the
 * advertisement-free product. The rows come from the same builders that are public for buttons, so
 * both sides name a product by the same id.
 */
#include "shop/iap/IAPBuilder.h"

#include <array>
#include <string>

#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "shop/iap/IAP.h"

namespace brisora {

namespace {

using platform::store::ProductType;

constexpr std::array<int, 6> kCrystalPacks = {60, 300, 650, 1400, 3000, 6500};
constexpr std::array<int, 6> kPackages = {800005, 800006, 800007, 800008, 800009, 800010};

}  // namespace

ShopInfo IAPBuilder::CrystalPack(int crystals) {
  // The store id is derived from the amount: 60 crystals give "brisora_crystal_60".
  return {SHOP_TYPE_CRYSTAL, crystals, 1, ProductType::Consumable, "brisora_crystal_" + std::to_string(crystals)};
}

ShopInfo IAPBuilder::NoAds() { return {SHOP_TYPE_NO_ADS, 1, 1, ProductType::NonConsumable, IAP::kNoAdsProduct}; }

std::vector<SOItem> IAPBuilder::ProductList() {
  std::vector<SOItem> list;
  for (int crystals : kCrystalPacks) list.push_back(CrystalPack(crystals));
  list.push_back(NoAds());
  // A code without an in-app key still gets its row, so the list has 6 + 1 + 6 = 13 entries either
  // way.
  for (int code : kPackages)
    list.push_back({SHOP_TYPE_PACKAGE, code, 1, ProductType::Consumable,
                    ShopProductDataContainer::GetInappPackageKey(code).value_or("")});
  return list;
}

IAP* IAPBuilder::Build(platform::GameObject* persistentRoot) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* iap = platform::GameObject::Create("IAP", persistentRoot)->AddComponent<IAP>();
  iap->packageList = ProductList();
  app.EndBuild();
  return iap;
}

}  // namespace brisora
