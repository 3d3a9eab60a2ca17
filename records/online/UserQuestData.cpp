/*
 * Finds the first normal quest line with a main index; the pointer refers into the vector, so
 * changing that may invalidate it.
 */
#include "records/online/UserQuestData.h"

namespace brisora {

const QuestProgressData* UserQuestData::GetNormalDataToMainIndex(int index) const {
  if (!normalProgressDatas) return nullptr;
  for (const auto& q : *normalProgressDatas)
    if (q.mainIndex == index) return &q;
  return nullptr;
}

}  // namespace brisora
