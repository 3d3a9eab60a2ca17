#pragma once
// A random box of the shop.

#include <optional>
#include <string>

#include "records/shop/GachaBoxType.h"

namespace brisora {

struct RandomBoxData {
  enum class RandomBoxRarity { LOW = 0, MIDDLE = 1, HIGH = 2 };

  std::string boxType = "YELLOW";
  int price = 0;
  std::string priceType;

  // `boxType` by name; none for a text that names no box.
  std::optional<brisora::GachaBoxType> GachaBoxType() const { return ParseGachaBoxType(boxType); }
};

}  // namespace brisora
