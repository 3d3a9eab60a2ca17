#pragma once
// The named font materials; a member's material is "NotoSansCJKkr SDF-" + its name.

#include <string_view>

namespace brisora {

enum class TextMaterialType {
  Normal, NormalBold, Resell, PackageTitle, PackageSubTitle, LobbyBottom, Item, Gray, GachaName, GachaItem,
  Crystal, Coin, Box_Dia, Box_Ruby, Box_Yellow, StudioScene, OutlineBlack, ShopTitle, ShopSub, MiniGameSub,
  MiniGameSubBic, ShopCrystalTitle, ShopCoinTitle, PinkBold,
};

constexpr int kTextMaterialTypeCount = 24;

// The member's name as written above ("Box_Dia"); "" outside the enumeration.
std::string_view TextMaterialTypeName(TextMaterialType type);

}  // namespace brisora
