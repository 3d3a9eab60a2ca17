#pragma once
// The rarity of an item code in the item catalogue, for the shop's catalogue below the avatar
// catalogue that holds it (the daily-deal roll draws parts by rarity). The composition root
// installs the look-up per App; until it does, no code has a rarity.

#include <functional>
#include <optional>

namespace brisora {

class ItemRarity {
 public:
  using LookupFn = std::function<std::optional<int>(int itemCode)>;

  static void Install(LookupFn lookup);
  // None when the code has no catalogue row (or nothing is installed).
  static std::optional<int> Of(int itemCode);
};

}  // namespace brisora
