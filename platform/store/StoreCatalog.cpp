/*
 * Loads the price list and turns its entries into the metadata shown to players. Load fetches the
 * text and hands it to Parse; a missing or unreadable catalogue is logged and becomes an empty
 * one, in which Find matches nothing.
 */
#include "platform/store/StoreCatalog.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace platform::store {

BRISORA_RECORD(CatalogEntry, id, price, title, description)
BRISORA_RECORD(StoreCatalog, currency, symbol, products)

StoreCatalog StoreCatalog::Load(App& app) {
  // Resources::Instance() takes no app, so the scope comes before it.
  App::Scope scope(app);
  const std::optional<std::string> text = data::Resources::Instance().LoadText(kResource);
  if (!text) {
    Log::Warning(std::string("store catalogue missing: ") + kResource);
    return {};
  }
  return Parse(*text);
}

StoreCatalog StoreCatalog::Parse(std::string_view json) {
  data::Result<StoreCatalog> catalog = data::JsonRead<StoreCatalog>(json);
  if (!catalog.ok()) {
    Log::Error("store catalogue unreadable: " + catalog.error());
    return {};
  }
  return std::move(catalog).value();
}

const CatalogEntry* StoreCatalog::Find(std::string_view id) const {
  for (const CatalogEntry& e : products)
    if (e.id == id) return &e;
  return nullptr;
}

ProductMetadata StoreCatalog::Metadata(const CatalogEntry& entry) const {
  ProductMetadata m;
  m.localizedPriceText = entry.price;
  // Text that doesn't start with a number gives 0.
  m.localizedPrice = std::strtod(entry.price.c_str(), nullptr);
  m.isoCurrencyCode = currency;
  m.localizedPriceString = FormatPrice(symbol, entry.price);
  m.localizedTitle = entry.title;
  m.localizedDescription = entry.description;
  return m;
}

// Works on the text, so the decimals stay exactly as written.
std::string StoreCatalog::FormatPrice(std::string_view symbol, std::string_view price) {
  const size_t dot = price.find('.');
  const std::string_view whole = price.substr(0, dot);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes where a multiple of three digits remains: "1234.50" has three left at index 1
    // and becomes "1,234.50" after the symbol.
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return std::string(symbol) + grouped + std::string(dot == std::string_view::npos ? "" : price.substr(dot));
}

}  // namespace platform::store
