#pragma once
// One row of a popular vote's tally: a candidate and its votes.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct VoteResultData {
  std::string votedUserId;
  int count = 0;
};
BRISORA_RECORD(VoteResultData, votedUserId, count)

}  // namespace brisora
