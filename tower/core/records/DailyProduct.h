#pragma once
// A package offer as a store would show it; buying records today as its last purchase.

#include <functional>
#include <string>

#include "tower/core/types/DailyTypes.h"

namespace brisora {

class DailyProductData;

struct DailyProduct {
  DailyProductType productType = DailyProductType::Package0;
  std::string name;
  std::string description;
  int coinAmount = 0;
  int gemAmount = 0;
  int itemId = 0;
  std::string priceString;

  void Buy(DailyProductData& data, std::function<void()> callback = {}) const;
};

}  // namespace brisora
