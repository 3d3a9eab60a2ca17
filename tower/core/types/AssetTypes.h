#pragma once
// The tower game's currencies and the two ways a price is paid.

namespace brisora {

enum class AssetType { Coin = 0, Gem = 1, Heart = 2, Key = 3 };

enum class BuyType { Coin = 0, Gem = 1 };

}  // namespace brisora
