/*
 * Derives typed values and text keys from a quest row's fields at each call, so a changed field
 * shows in the next result.
 */
#include "records/lobby/QuestInfo.h"

namespace brisora {

::brisora::QuestType QuestInfo::QuestType() const {
  // The full qualification is needed because the method hides the enum of the same name inside the
  // class.
  return questType == "DAILY" ? ::brisora::QuestType::DAILY : ::brisora::QuestType::NORMAL;
}

std::optional<::brisora::QuestGoalType> QuestInfo::QuestGoalType() const { return QuestGoalTypeFromName(questGoalType); }

::brisora::QuestRewardType QuestInfo::QuestRewardType() const {
  using T = ::brisora::QuestRewardType;
  if (questRewardType == "CRYSTAL") return T::CRYSTAL;
  if (questRewardType == "COIN") return T::COIN;
  if (questRewardType == "HEART") return T::HEART;
  return T::ITEM;
}

// Main index 1001 with sub index 2 gives "quest_name_1001_2".
std::string QuestInfo::QuestTitleKey() const {
  return "quest_name_" + std::to_string(questMainIndex) + "_" + std::to_string(questSubIndex);
}

std::string QuestInfo::QuestScriptKey() const {
  return "quest_script_" + std::to_string(questMainIndex) + "_" + std::to_string(questSubIndex);
}

}  // namespace brisora
