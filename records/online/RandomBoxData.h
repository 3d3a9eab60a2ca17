#pragma once
// A random box of the shop.

#include <string>

namespace brisora {

struct RandomBoxData {
  std::string boxType = "YELLOW";
  int price = 0;
  std::string priceType;
};

}  // namespace brisora
