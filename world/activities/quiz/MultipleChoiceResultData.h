#pragma once
// One player's multiple-choice answer: the position of the chosen option in the option list as
// sent, and the answering player.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct MultipleChoiceResultData {
  int answerIdx = -1;
  std::string userId;
};
BRISORA_RECORD(MultipleChoiceResultData, answerIdx, userId)

}  // namespace brisora
