#pragma once
// What a daily sale offer gives, and the seven daily packages.

namespace brisora {

enum class DailySaleType { Coin = 0, Gem = 1, Furniture = 2 };

enum class DailyProductType { Package0 = 0, Package1 = 1, Package2 = 2, Package3 = 3, Package4 = 4, Package5 = 5, Package6 = 6 };
inline constexpr int kDailyProductTypeCount = 7;

}  // namespace brisora
