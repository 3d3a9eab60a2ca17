#pragma once
// Grants a bought product: an "Item" product is itself an item code; a package ("PackageItem", or
// "Package" as the catalogue names its bundles) gives every row of its contents with one save at
// the end. Anything else grants nothing, and the buying screens ask CanGrant before any price.

#include <vector>

#include "records/online/ShopProductData.h"

namespace brisora {

class FeaturedOfferGetter {
 public:
  // The item codes the product gives, in order; empty when it gives nothing.
  static std::vector<int> ItemsOf(const ShopProductData& product);
  static bool CanGrant(const ShopProductData& product) { return !ItemsOf(product).empty(); }
  // False (and the error line) when the product gives nothing; else grants and shows the toast.
  static bool GetSpecialOffer(const ShopProductData& product);
};

}  // namespace brisora
