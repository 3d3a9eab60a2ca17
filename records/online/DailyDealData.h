#pragma once
// A row of the daily-deal pool.

#include <string>

namespace brisora {

struct DailyDealData {
  static constexpr int ITEM_CODE_CRYSTAL = 100001;
  static constexpr int ITEM_CODE_COIN = 100002;
  static constexpr int ITEM_CODE_CODY_START = 120000;
  int item = 0;
  int itemAmount = 0;
  int priceValue = 0;
  std::string priceType;
};

}  // namespace brisora
