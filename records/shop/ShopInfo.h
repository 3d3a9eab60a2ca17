#pragma once
// The description of one store product, set on scene objects: a buying button's product (ShopInfo)
// and a row of the purchase wrapper's product list (SOItem). `Type` says what the product gives:
// a crystal pack of `ID` crystals, the advertisement-free mode, or the package of product code `ID`.

#include <string>

#include "platform/store/StoreTypes.h"

namespace brisora {

enum E_SHOP_TYPE : int { SHOP_TYPE_NONE = 0, SHOP_TYPE_CRYSTAL = 1, SHOP_TYPE_NO_ADS = 2, SHOP_TYPE_PACKAGE = 3 };

struct ShopInfo {
  int Type = 0;  // an E_SHOP_TYPE
  int ID = 0;
  int Quantity = 0;
  platform::store::ProductType ProductType = platform::store::ProductType::Consumable;
  std::string ProductID;  // the store's product id
};

using SOItem = ShopInfo;

}  // namespace brisora
