#pragma once
// One reward of the daily attendance list: type ("coin", "crystal", "heart", "item"), value as text
// (an amount or an item code) and, in the local progress only, whether it was claimed.

#include <string>

namespace brisora {

struct DailyRewardData {
  std::string rT;
  std::string rV;
  bool isGotten = false;
};

}  // namespace brisora
