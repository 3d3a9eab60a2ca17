#pragma once
// The start record of a short-answer quiz: the asker, the question, the right answer and the start
// on the room's shared clock. It travels through QuizRecord, so every client holds the answer.

#include <string>

#include "platform/data/Json.h"
#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class SubjectiveAnswerFunctionData : public CharFunctionData {
 public:
  SubjectiveAnswerFunctionData() : CharFunctionData(CharFunctionType::SubjectiveAnswer) {}

  std::string UserId;
  std::string Question;
  std::string Answer;
  double startTime = 0;
};
BRISORA_RECORD(SubjectiveAnswerFunctionData, UserId, Question, Answer, startTime)

}  // namespace brisora
