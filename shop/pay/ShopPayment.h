#pragma once
// The coin and crystal side of every shop purchase: the price type read from its catalogue text,
// the balance test that shows the scarcity warning, and the payment with the counter refreshed.
// A purchase tests with CanPay and pays with Pay in the same step.

#include <optional>
#include <string_view>

#include "records/shop/WealthType.h"

namespace brisora {

class ShopPayment {
 public:
  // COIN or CRYSTAL for "COIN" / "CRYSTAL"; none for any other text (such a price is refused).
  static std::optional<WealthType> PriceType(std::string_view text);
  // The player's coins or crystals (0 without a player or for another kind).
  static int Balance(WealthType type);
  // True when the balance reaches `price`; otherwise the scarcity warning and false.
  static bool CanPay(WealthType type, int price);
  // Takes `price` and refreshes the counter of that kind.
  static void Pay(WealthType type, int price);
};

}  // namespace brisora
