/*
 * Turns a wall type into its name by using its number as an index into a fixed table.
 */
#include "tower/core/types/TowerTypes.h"

namespace brisora {

std::string_view WallTypeName(WallType type) {
  static constexpr std::string_view kNames[kWallTypeCount] = {
      "None", "Left", "Right", "Bottom", "LeftRight", "LeftBottom", "RightBottom",
      "AllPossible", "AllImpossible", "EmptyWall"};
  const int i = static_cast<int>(type);
  // A number outside the table, such as 10, gives an empty view.
  return i >= 0 && i < kWallTypeCount ? kNames[i] : std::string_view();
}

}  // namespace brisora
