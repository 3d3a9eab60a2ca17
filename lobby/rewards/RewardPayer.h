#pragma once
// Pays one lobby prize to the signed-in player: coins, crystals, today's hearts to give, or one
// piece of an item (saved, and shown in the item-received popup).

#include <string_view>

namespace brisora {

class RewardPayer {
 public:
  enum class Kind { COIN, CRYSTAL, HEART, ITEM, NONE };

  static Kind KindOf(std::string_view text);
  // False when nothing was paid (no player, unknown kind or a non-positive item code).
  static bool Pay(Kind kind, int value);
  // A whole number, or 0 for text that is not one.
  static int ToInt(std::string_view text);
};

}  // namespace brisora
