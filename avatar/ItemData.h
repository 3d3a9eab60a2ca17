#pragma once
// One row of the item catalogue (the fields the rest of the app reads so far).

#include "platform/data/Json.h"

namespace brisora {

struct ItemData {
  int itemCode = 0;
};
BRISORA_RECORD(ItemData, itemCode)

}  // namespace brisora
