#pragma once
// What the player's furniture and extra items bring into a main game: the score bonus per block
// colour and for all blocks (count x effect of every owned piece, by its skill), and the starting
// count of each in-game item (the pieces' item skills plus the extra items of the record).

#include <array>
#include <map>

#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

struct MainStartBonus {
  enum Colour { Red, Blue, Yellow, Green, Purple, All, kColours };
  std::array<int, kColours> score{};
  std::array<int, 5> items{};  // by ItemType value

  // Pieces missing from `catalog` bring nothing.
  static MainStartBonus Of(const std::map<int, int>& owned, const std::map<int, C_ItemStaticInfo>& catalog,
                           const std::map<ItemType, int>& extraItems);
  int Item(ItemType type) const { return items[static_cast<size_t>(type)]; }
};

}  // namespace brisora
