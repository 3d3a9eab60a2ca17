#pragma once
// The quest table "Quest/QuestData", read once per App on first use.

#include <vector>

#include "records/lobby/QuestInfo.h"

namespace brisora {

class QuestInfoContainer {
 public:
  static constexpr const char* kResource = "Quest/QuestData";

  static const std::vector<QuestInfo>& Datas();
  // Replaces the table of the current App (tests give their own rows).
  static void SetDatas(std::vector<QuestInfo> rows);
  // The rows of that type, in table order.
  static std::vector<const QuestInfo*> GetQuestToType(QuestType type);
  // The first row with this pair, or null.
  static const QuestInfo* GetQuestToIndex(int mainIndex, int subIndex);
  // The last step of a line; 0 when the line has no row.
  static int GetMaxSubIndex(int mainIndex);
  // The largest main index among DAILY (NORMAL) rows, at least the type's first index.
  static int GetMaxDailyQuestIndex();
  static int GetMaxNormalQuestIndex();
};

}  // namespace brisora
