/*
 * Answers price queries through a function held per App: Install overwrites the one before, and Of
 * returns none while no function is held.
 */
#include "records/shop/StorePrice.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Lookup : platform::Service {
  StorePrice::LookupFn fn;
};
Lookup& Current() { return platform::App::Current().services().GetOrCreate<Lookup>(); }
}  // namespace

void StorePrice::Install(LookupFn lookup) { Current().fn = std::move(lookup); }

std::optional<std::string> StorePrice::Of(std::string_view productId) {
  const LookupFn& fn = Current().fn;
  return fn ? fn(productId) : std::nullopt;
}

}  // namespace brisora
