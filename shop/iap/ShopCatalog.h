#pragma once
// The shop catalogue of the current App's backend, as the shop's screens read it.

namespace brisora {

class ShopCatalogDB;

class ShopCatalog {
 public:
  // Null before the backend is built.
  static ShopCatalogDB* Current();
};

}  // namespace brisora
