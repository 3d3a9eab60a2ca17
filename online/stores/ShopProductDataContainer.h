#pragma once
// The catalogue's products of the current App (gacha boxes, packages, special offers), handed over
// when the catalogue is parsed, with the special-offer flags kept in stored settings
// ("bought_special_offer_<code>") and the store ids of the packages sold by in-app purchase.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DateTime.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class ShopProductDataContainer {
 public:
  static constexpr int kTutorialSpecialOffer = 800001;

  static const std::vector<ShopProductData>& ShopProductDatas();
  static void Init(std::vector<ShopProductData> rows);

  // First row with that product code; null when there is none.
  static const ShopProductData* GetShopProductData(int product);
  static const ShopProductData* GetSpecialOfferToIndex(int product) { return GetShopProductData(product); }
  static const ShopProductData* GetSpecialOfferDisplayProduct();
  // Rows shown as special offers, in table order; the tutorial's offer only while it is pending.
  static std::vector<const ShopProductData*> GetSpecialOfferDisplayProductList();
  // Rows of that type with a display place above 0, by place (ties keep table order).
  static std::vector<const ShopProductData*> GetProductDatas(std::string_view type);
  static std::vector<const ShopProductData*> GetGachaProduct() { return GetProductDatas("GachaBox"); }
  static std::vector<const ShopProductData*> GetPackageProduct() { return GetProductDatas("Package"); }
  // The store product id of a package sold by in-app purchase; none for other codes.
  static std::optional<std::string> GetInappPackageKey(int productKey);

  static bool IsBuySpecialOffer(int code);
  static void BuySpecialOffer(int code);
  static void SetAllBuyFalse();
  // Every special offer bought (also when there is none).
  static bool GetAllBuySpecialOffer();
  // A special offer not yet bought, drawn uniformly (all become available again once every one
  // was bought); a row of product 0 when there is no special offer at all.
  static ShopProductData GetRandomSpecialOffer();
  // A product's sale window in the shared date text (an unreadable text gives the local now).
  static platform::data::DateTime StartDateTime(const ShopProductData& row);
  static platform::data::DateTime EndDateTime(const ShopProductData& row);
};

}  // namespace brisora
