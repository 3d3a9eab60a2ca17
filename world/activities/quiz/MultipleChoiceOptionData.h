#pragma once
// One option of a multiple-choice quiz: its slot number on the asker's setting screen and its text.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct MultipleChoiceOptionData {
  int Idx = 0;
  std::string answer;
};
BRISORA_RECORD(MultipleChoiceOptionData, Idx, answer)

}  // namespace brisora
