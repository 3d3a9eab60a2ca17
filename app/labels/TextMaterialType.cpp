/*
 * Turns a material type into its name by using the enum value as an index into a fixed table.
 */
#include "app/labels/TextMaterialType.h"

#include <array>

namespace brisora {

std::string_view TextMaterialTypeName(TextMaterialType type) {
  // Must keep the order of the enum: Gray has value 7 and kNames[7] is "Gray".
  static constexpr std::array<std::string_view, kTextMaterialTypeCount> kNames{
      "Normal",     "NormalBold",  "Resell",       "PackageTitle", "PackageSubTitle", "LobbyBottom",
      "Item",       "Gray",        "GachaName",    "GachaItem",    "Crystal",         "Coin",
      "Box_Dia",    "Box_Ruby",    "Box_Yellow",   "StudioScene",  "OutlineBlack",    "ShopTitle",
      "ShopSub",    "MiniGameSub", "MiniGameSubBic", "ShopCrystalTitle", "ShopCoinTitle", "PinkBold"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < kTextMaterialTypeCount ? kNames[i] : std::string_view{};
}

}  // namespace brisora
