#pragma once
// The whole OX quiz game as room property "OXQuizRoomData": the participants (a list wrapper as
// text), the current question (JSON text), the network-clock times of its phases, the questions
// asked so far and the state.

#include <string>

#include "platform/data/Json.h"
#include "world/activities/oxquiz/OXQuizState.h"

namespace brisora {

struct OXQuizRoomData {
  static constexpr const char* kProperty = "OXQuizRoomData";

  std::string reward;
  std::string joinUserList;
  std::string curQuizDataJson;
  double createRoomTime = 0;
  double startQuizTime = 0;
  double playQuizTime = 0;
  double resultCheckTime = 0;
  int QuizCount = 0;
  OXQuizState oxQuizState = OXQuizState::NONE;
};
BRISORA_RECORD(OXQuizRoomData, reward, joinUserList, curQuizDataJson, createRoomTime, startQuizTime, playQuizTime,
               resultCheckTime, QuizCount, oxQuizState)

}  // namespace brisora
