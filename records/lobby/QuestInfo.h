#pragma once
// One row of the quest table: a step (sub index) of a quest line (main index).

#include <optional>
#include <string>

#include "records/lobby/QuestGoalType.h"
#include "records/lobby/QuestRewardType.h"
#include "platform/data/Json.h"

namespace brisora {

enum class QuestType { DAILY = 0, NORMAL = 1 };

struct QuestInfo {
  static constexpr int DAILY_START_INDEX = 1001;
  static constexpr int NORMAL_START_INDEX = 2001;

  // The first five in the order older callers brace-initialise them.
  std::string questType;  // "DAILY" or "NORMAL"; empty means NORMAL
  int questMainIndex = 0;
  int questSubIndex = 0;
  std::string questRewardType;  // the name of a QuestRewardType
  int questRewardValue = 0;
  std::string questGoalType;  // a QuestGoalType member name
  int questGoalAmount = 0;
  std::string questIcon;  // unused: the list picks icons by index

  ::brisora::QuestType QuestType() const;
  // Nullopt when the text names no goal (such a row never counts).
  std::optional<::brisora::QuestGoalType> QuestGoalType() const;
  // Parsed from questRewardType; a text that names no reward type reads as ITEM (no currency).
  ::brisora::QuestRewardType QuestRewardType() const;
  std::string QuestTitleKey() const;
  std::string QuestScriptKey() const;
};
BRISORA_RECORD(QuestInfo, questMainIndex, questSubIndex, questIcon, questType, questGoalType, questGoalAmount,
               questRewardType, questRewardValue)

}  // namespace brisora
