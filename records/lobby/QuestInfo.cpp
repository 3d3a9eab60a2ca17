#include "records/lobby/QuestInfo.h"

namespace brisora {

::brisora::QuestRewardType QuestInfo::QuestRewardType() const {
  using T = ::brisora::QuestRewardType;
  if (questRewardType == "CRYSTAL") return T::CRYSTAL;
  if (questRewardType == "COIN") return T::COIN;
  if (questRewardType == "HEART") return T::HEART;
  return T::ITEM;
}

}  // namespace brisora
