#pragma once
// A snapshot of one find-object game for the waiting screen: ids, hunt number, the moments on the
// network's shared clock (seconds), the finders and the step. Nothing in the game fills it yet.

#include <string>

#include "world/activities/findobject/FindObjectGameStep.h"

namespace brisora {

struct FindObjectGameData {
  std::string targetObjectIdx;
  std::string hidePosIdx;
  int playCount = 0;
  double startWaitTime = 0, startTime = 0, startPlayTime = 0;
  std::string foundUserId;
  std::string foundUserIdListJson;
  FindObjectGameStep findObjectGameStep = FindObjectGameStep::NONE;
};

}  // namespace brisora
