#pragma once
// One quest definition (the fields the rest of the app reads so far).

#include <string>

#include "records/lobby/QuestRewardType.h"
#include "platform/data/Json.h"

namespace brisora {

struct QuestInfo {
  std::string questType;  // "DAILY" or "NORMAL"
  int questMainIndex = 0;
  int questSubIndex = 0;
  std::string questRewardType;  // the name of a QuestRewardType
  int questRewardValue = 0;

  // Parsed from questRewardType; a text that names no reward type reads as ITEM (no currency).
  ::brisora::QuestRewardType QuestRewardType() const;
};
BRISORA_RECORD(QuestInfo, questType, questMainIndex, questSubIndex, questRewardType, questRewardValue)

}  // namespace brisora
