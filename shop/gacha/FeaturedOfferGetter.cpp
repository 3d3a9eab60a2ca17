/*
 * Works out which item codes a product stands for and adds them to the player's inventory. ItemsOf
 * alone decides what can be granted, so a product type added there also reaches CanGrant and
 * GetSpecialOffer.
 */
#include "shop/gacha/FeaturedOfferGetter.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "online/stores/PackageItemDataContainer.h"
#include "platform/core/Log.h"

namespace brisora {

std::vector<int> FeaturedOfferGetter::ItemsOf(const ShopProductData& product) {
  std::vector<int> codes;
  if (product.productType == "Item") codes.push_back(product.product);
  else if (product.productType == "PackageItem" || product.productType == "Package")
    for (const PackageItemData& row : PackageItemDataContainer::GetPackageItemData(product.product)) codes.push_back(row.item);
  return codes;
}

bool FeaturedOfferGetter::GetSpecialOffer(const ShopProductData& product) {
  const std::vector<int> codes = ItemsOf(product);
  User* user = User::Instance();
  if (codes.empty() || !user || !user->itemInventory) {
    platform::Log::Error("Not Match ProductType. Must Have Input (Item or PackageItem)");
    return false;
  }
  // The last argument is true only for the final code, so three codes pass false, false, true and
  // the inventory is saved once.
  for (size_t i = 0; i < codes.size(); ++i) user->itemInventory->GetItem(codes[i], 1, i + 1 == codes.size());
  PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_purchase_title"));
  return true;
}

}  // namespace brisora
