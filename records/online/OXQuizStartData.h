#pragma once
// The OX quiz's start information at database node "oxQuizInfo": when the quiz starts (the
// shared date text) and how many seconds players may join. The other fields are carried.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct OXQuizStartData {
  bool autoMode = false;
  std::string autoModeWinReward;
  std::string autoModeJoinReward;
  std::string startDate;
  int waitingTime = 0;
  int quizCount = 0;
  std::string quizJson;
  std::string winReward;
  std::string joinReward;
};
BRISORA_RECORD(OXQuizStartData, autoMode, autoModeWinReward, autoModeJoinReward, startDate, waitingTime, quizCount,
               quizJson, winReward, joinReward)

}  // namespace brisora
