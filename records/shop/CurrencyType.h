#pragma once
// The currencies a shop section sells.

namespace brisora {

enum class CurrencyType { CRYSTAL = 0, COIN = 1, HEART = 2 };

}  // namespace brisora
