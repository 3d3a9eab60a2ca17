#pragma once
// The player's shop state inside the user record: the six daily deals, their bought flags and the
// daily counters.

#include <array>

namespace brisora {

struct UserShopData {
  static constexpr std::array<int, 6> kDefaultDailyItems = {100001, 120002, 130002, 140007, 210011, 220016};

  std::array<int, 6> dailyItems{};
  std::array<bool, 6> isBought{};
  int dailyDealCoinResetCount = 0;
  int dailyDealAdsResetCount = 0;
  int dailyRandomCount = 0;
  int specialOfferId = 0;
};

}  // namespace brisora
