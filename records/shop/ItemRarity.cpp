/*
 * Answers rarity queries through a function kept as a service of the current App; installing again
 * replaces it, and an empty one yields no rarity.
 */
#include "records/shop/ItemRarity.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Lookup : platform::Service {
  ItemRarity::LookupFn fn;
};
Lookup& Current() { return platform::App::Current().services().GetOrCreate<Lookup>(); }
}  // namespace

void ItemRarity::Install(LookupFn lookup) { Current().fn = std::move(lookup); }

std::optional<int> ItemRarity::Of(int itemCode) {
  const LookupFn& fn = Current().fn;
  return fn ? fn(itemCode) : std::nullopt;
}

}  // namespace brisora
