/*
 * Draws the day's achievement kinds, resets their progress and keeps the list, refresh flag and
 * update time in step with the stored document. SetDailyAchievementData restores a stored day, or
 * hands over to UpdateDailyAchievementData when that day is past. The update resets progress
 * through the player record in the shared context. Without a context a list can still be drawn,
 * but no stored kind is accepted, as the catalogue is reached through it.
 */
#include "tower/core/records/C_DailyAchievementData.h"

#include <algorithm>
#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

void C_DailyAchievementData::Init() {
  dailyAchievementLastUpdateTime = LastUpdateTimeData(TowerDate::Now());
  dailyAchievementList = GetDailyAchievementList();
  isRefreshToday = false;
}

// Starts from five kinds, the first a random colour, then drops random entries until
// VarList::dailyAchievementCount remain. With a count of 4 one of the five goes, and that can be
// the colour kind. Both draws need Range's upper bound to be exclusive, as the result is used as
// an index.
std::vector<AchievementKind> C_DailyAchievementData::GetDailyAchievementList() const {
  static constexpr AchievementKind kColours[] = {
      AchievementKind::RedBlockSameTimePop, AchievementKind::BlueBlockSameTimePop,
      AchievementKind::YellowBlockSameTimePop, AchievementKind::GreemBlockSameTimePop,
      AchievementKind::PurpleBlockSameTimePop};
  TowerRandom fallback;
  const TowerRandom& random = context ? context->random : fallback;
  std::vector<AchievementKind> list{kColours[random.Range(0, 5)], AchievementKind::BlockPop,
                                    AchievementKind::ClearQuest, AchievementKind::PlayMainGame,
                                    AchievementKind::EditRoom};
  while (static_cast<int>(list.size()) > VarList::dailyAchievementCount)
    list.erase(list.begin() + random.Range(0, static_cast<int>(list.size())));
  return list;
}

void C_DailyAchievementData::SetDailyAchievementData(const Json& parsingData) {
  if (!parsingData.is_object()) return;
  dailyAchievementLastUpdateTime.SetLastUpdateTime(TowerJson::Text(parsingData, "updateTime"));
  isRefreshToday = TowerJson::Bool(parsingData, "isRefresh");
  // Needs the stored time set above. On a past day the stored list is not read, and the update
  // puts the flag just loaded back to false.
  if (dailyAchievementLastUpdateTime.IsBeforeToday()) {
    UpdateDailyAchievementData(false);
    return;
  }
  dailyAchievementList.clear();
  const Json& list = TowerJson::Member(parsingData, "list");
  if (!list.is_object()) return;
  TowerCatalog* catalog = context ? context->catalog : nullptr;
  for (const auto& [key, entry] : list.items()) {
    const auto kind = static_cast<AchievementKind>(TowerJson::Int(entry, "achievementId", -1));
    // Ids the catalogue does not know and repeated ids are dropped, so the loaded list can be
    // shorter than the stored one.
    const bool known = catalog && catalog->Achievement(kind);
    if (known && std::find(dailyAchievementList.begin(), dailyAchievementList.end(), kind) == dailyAchievementList.end())
      dailyAchievementList.push_back(kind);
  }
}

C_DailyAchievementData::Json C_DailyAchievementData::ListToJson(const std::vector<AchievementKind>& list) {
  Json doc = Json::object();
  for (AchievementKind k : list) {
    // The enum's number is what gets stored, so renumbering AchievementKind would change the
    // meaning of existing documents.
    const int id = static_cast<int>(k);
    doc["d" + std::to_string(id)] = Json{{"achievementId", id}};
  }
  return doc;
}

C_DailyAchievementData::Json C_DailyAchievementData::ToJson() const {
  return Json{{"list", ListToJson(dailyAchievementList)},
              {"isRefresh", isRefreshToday},
              {"updateTime", dailyAchievementLastUpdateTime.lastUpdateTime}};
}

void C_DailyAchievementData::UpdateDailyAchievementData(bool isForceUpdate, Callback callback, bool isSave) {
  TowerWriter* writer = WriterOf(context);
  // Joins the progress resets, the time and the list into one write; sent apart, an interruption
  // could leave today's time stored beside the previous list.
  const TowerWriter::Batch batch(writer);
  dailyAchievementList = GetDailyAchievementList();
  isRefreshToday = isForceUpdate;
  if (C_DBUser* user = context ? context->user : nullptr)
    for (AchievementKind kind : dailyAchievementList) user->UpdateAchievement(kind, 0, 0, {}, isSave);
  dailyAchievementLastUpdateTime.UpdateLastUpdateTime(writer, VarList::BackendDBDailyAchievementUpdateTimePath(),
                                                      std::move(callback), isSave);
  TowerWriter::To(writer,
                  Json{{VarList::BackendDBDailyAchievementListPath(), ListToJson(dailyAchievementList)},
                       {VarList::BackendDBDailyAchievementIsRefeshPath(), isForceUpdate}},
                  {}, isSave);
}

}  // namespace brisora
