#pragma once
// A product of the shop (gacha box or package) with its sale window in the shared date text.

#include <string>

namespace brisora {

struct ShopProductData {
  int indexShopProduct = 0;
  std::string productType;
  int specialOfferDisplay = 0;
  int gachaBoxDisplay = 0;
  int product = 0;
  std::string startTime;
  std::string endTime;
  std::string priceType;
  int priceValue = 0;
  int discountRate = 0;
  int nTimesValue = 0;
  int priceValue10ea = 0;
  int discountRate10ea = 0;
};

}  // namespace brisora
