#pragma once
// A row of the daily-deal pool.

#include <string>

namespace brisora {

struct DailyDealData {
  enum class DailyDealPriceType { FREE = 0, COIN = 1, CRYSTAL = 2 };

  static constexpr int ITEM_CODE_CRYSTAL = 100001;
  static constexpr int ITEM_CODE_COIN = 100002;
  static constexpr int ITEM_CODE_CODY_START = 120000;
  int item = 0;
  int itemAmount = 0;
  int priceValue = 0;
  std::string priceType;

  // `priceType` by name; FREE for a text that names no member.
  DailyDealPriceType PriceType() const {
    if (priceType == "COIN") return DailyDealPriceType::COIN;
    if (priceType == "CRYSTAL") return DailyDealPriceType::CRYSTAL;
    return DailyDealPriceType::FREE;
  }
  bool IsCrystalItem() const { return item == ITEM_CODE_CRYSTAL; }
  bool IsCoinItem() const { return item == ITEM_CODE_COIN; }
  bool IsCodyItem() const { return item >= ITEM_CODE_CODY_START; }  // an avatar part
};

}  // namespace brisora
