#pragma once
// The start record of a multiple-choice quiz: the asker, the question, the right option (text and
// slot), the start on the room's shared clock and the options as {"data": [...]} text. It travels
// through QuizRecord.

#include <string>

#include "platform/data/Json.h"
#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class MultipleChoiceFunctionData : public CharFunctionData {
 public:
  MultipleChoiceFunctionData() : CharFunctionData(CharFunctionType::MultipleChoice) {}

  std::string userId;
  std::string question;
  std::string cA;
  int cAIdx = -1;
  double startTime = 0;
  std::string oDataJson;
  int totalCount = 0;
};
BRISORA_RECORD(MultipleChoiceFunctionData, userId, question, cA, cAIdx, startTime, oDataJson, totalCount)

}  // namespace brisora
