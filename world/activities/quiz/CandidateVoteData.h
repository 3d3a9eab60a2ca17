#pragma once
// One ballot of a popular vote: the voter and the chosen candidate.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct CandidateVoteData {
  std::string userId;
  std::string votedUserId;
};
BRISORA_RECORD(CandidateVoteData, userId, votedUserId)

}  // namespace brisora
