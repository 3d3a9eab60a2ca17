#pragma once
// The start record of a popular vote: the asker, the topic, the start on the room's shared clock
// and the candidates' user ids as {"data": [...]} text, in the order they were chosen. It travels
// through QuizRecord.

#include <string>

#include "platform/data/Json.h"
#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class CharacterVoteFunctionData : public CharFunctionData {
 public:
  CharacterVoteFunctionData() : CharFunctionData(CharFunctionType::CharacterVote) {}

  std::string userId;
  std::string topic;
  double startTime = 0;
  std::string candidateDataJson;
};
BRISORA_RECORD(CharacterVoteFunctionData, userId, topic, startTime, candidateDataJson)

}  // namespace brisora
