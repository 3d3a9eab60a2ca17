#pragma once
// A coin pack of the shop catalogue.

#include <string>

namespace brisora {

struct CoinPackData {
  int count = 0;
  std::string currencyType = "CRYSTAL";
  std::string name = "count_";
  int price = 0;
};

}  // namespace brisora
