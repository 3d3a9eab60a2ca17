#pragma once
// One row of a part catalogue ("CodyData/<TYPE>_data"). Only `itemCode` and `suffix` are read;
// for a hand accessory `suffix` is "RIGHT" or "LEFT", the hand that holds it.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct ItemPartData {
  std::string name;
  int itemCode = 0;
  std::string type;
  std::string suffix;
  std::string direction;
};
BRISORA_RECORD(ItemPartData, name, itemCode, type, suffix, direction)

}  // namespace brisora
