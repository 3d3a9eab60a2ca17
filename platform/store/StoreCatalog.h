#pragma once
// What the simulated store sells, from the resource "Store/products":
//   {"currency": "KRW", "symbol": "₩",
//    "products": [{"id": "brisora_no_ads", "price": "5900", "title": "...", "description": "..."}]}
// Prices are decimal texts; the display text puts the symbol before the grouped amount ("₩5,900").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/App.h"
#include "platform/store/StoreTypes.h"

namespace platform::store {

struct CatalogEntry {
  std::string id;
  std::string price;
  std::string title;
  std::string description;
};

struct StoreCatalog {
  std::string currency;
  std::string symbol;
  std::vector<CatalogEntry> products;

  static constexpr const char* kResource = "Store/products";
  static StoreCatalog Load(App& app);
  static StoreCatalog Parse(std::string_view json);

  const CatalogEntry* Find(std::string_view id) const;
  // The store's local price data of an entry.
  ProductMetadata Metadata(const CatalogEntry& entry) const;
  // "5900" -> "₩5,900", "1234.5" -> "$1,234.5".
  static std::string FormatPrice(std::string_view symbol, std::string_view price);
};

}  // namespace platform::store
