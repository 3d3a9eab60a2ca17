#pragma once
// The chat-ban counter kept on the device (stored setting "benData"): the count of blocks that
// counted and the time of the last block or decay, in the shared date text.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct BenData {
  int benCount = 0;
  std::string lastBenTime;
};
BRISORA_RECORD(BenData, benCount, lastBenTime)

}  // namespace brisora
