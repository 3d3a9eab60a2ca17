#pragma once
// The description of one store product, set on scene objects.

#include <string>

#include "platform/store/StoreTypes.h"

namespace brisora {

struct ShopInfo {
  int Type = 0;  // the shop type's code
  int ID = 0;
  int Quantity = 0;
  platform::store::ProductType ProductType = platform::store::ProductType::Consumable;
  std::string ProductID;  // the store's product id
};

}  // namespace brisora
