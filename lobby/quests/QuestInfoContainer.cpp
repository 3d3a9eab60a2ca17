/*
 * Loads the quest rows lazily into a service of the current App and answers lookups by scanning
 * them in order. The lookups go through Loaded, so whichever comes first triggers the read.
 */
#include "lobby/quests/QuestInfoContainer.h"

#include <algorithm>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct Table : platform::Service {
  std::vector<QuestInfo> datas;
  bool isInit = false;
};

Table& Loaded() {
  Table& t = platform::App::Current().services().GetOrCreate<Table>();
  if (t.isInit) return t;
  // Set before reading, so a missing or malformed resource is logged once and leaves an empty
  // table instead of being retried at each lookup.
  t.isInit = true;
  const auto text = platform::data::Resources::Instance().LoadText(QuestInfoContainer::kResource);
  if (!text) {
    platform::Log::Error(std::string("quest table missing: ") + QuestInfoContainer::kResource);
    return t;
  }
  auto rows = platform::data::JsonArrayData<QuestInfo>::Read(*text);
  if (rows.ok()) t.datas = std::move(rows.value());
  else platform::Log::Error("quest table: " + rows.error());
  return t;
}

// Starts from least, which is also the result when no row matches: with least 1, rows 3 and 5 give
// 5, and no rows give 1.
int MaxIndexOf(QuestType type, int least) {
  int best = least;
  for (const QuestInfo& q : Loaded().datas)
    if (q.QuestType() == type) best = std::max(best, q.questMainIndex);
  return best;
}

}  // namespace

const std::vector<QuestInfo>& QuestInfoContainer::Datas() { return Loaded().datas; }

void QuestInfoContainer::SetDatas(std::vector<QuestInfo> rows) {
  Table& t = platform::App::Current().services().GetOrCreate<Table>();
  t.datas = std::move(rows);
  // Marks the table as loaded, so the next lookup does not read the resource over these rows.
  t.isInit = true;
}

// The pointers lead into the table itself and must not be kept across SetDatas.
std::vector<const QuestInfo*> QuestInfoContainer::GetQuestToType(QuestType type) {
  std::vector<const QuestInfo*> out;
  for (const QuestInfo& q : Loaded().datas)
    if (q.QuestType() == type) out.push_back(&q);
  return out;
}

const QuestInfo* QuestInfoContainer::GetQuestToIndex(int mainIndex, int subIndex) {
  for (const QuestInfo& q : Loaded().datas)
    if (q.questMainIndex == mainIndex && q.questSubIndex == subIndex) return &q;
  return nullptr;
}

int QuestInfoContainer::GetMaxSubIndex(int mainIndex) {
  int best = 0;
  for (const QuestInfo& q : Loaded().datas)
    if (q.questMainIndex == mainIndex) best = std::max(best, q.questSubIndex);
  return best;
}

int QuestInfoContainer::GetMaxDailyQuestIndex() { return MaxIndexOf(QuestType::DAILY, QuestInfo::DAILY_START_INDEX); }
int QuestInfoContainer::GetMaxNormalQuestIndex() { return MaxIndexOf(QuestType::NORMAL, QuestInfo::NORMAL_START_INDEX); }

}  // namespace brisora
