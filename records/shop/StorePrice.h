#pragma once
// The store's price of a product id as the shop shows it ("5900 KRW"), for screens below the
// shop's purchase wrapper (the lobby's package offers). The composition root installs the look-up
// per App; until it does, and for a product the store does not sell, there is no price.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brisora {

class StorePrice {
 public:
  using LookupFn = std::function<std::optional<std::string>(std::string_view productId)>;

  static void Install(LookupFn lookup);
  static std::optional<std::string> Of(std::string_view productId);
};

}  // namespace brisora
