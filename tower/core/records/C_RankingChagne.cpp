/*
 * Remembers the rankings last saved on this device, one list for persons and one for countries, so
 * that a current ranking can be shown as risen or fallen. LoadRankingList fills both lists from
 * the settings; SaveRankingList replaces one of them, at most once per refresh interval, in the
 * settings and in memory.
 */
#include "tower/core/records/C_RankingChagne.h"

#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerDate.h"
#include "tower/core/records/TowerJson.h"

namespace brisora {

void C_RankingChagne::LoadRankingList() {
  Load(kPersonalKey, personalRankingLastUpdateTime, personalRankingList);
  Load(kCountryKey, countryRankingLastUpdateTime, countryRankingList);
}

void C_RankingChagne::Load(std::string_view key, DateTime& time, std::map<std::string, int>& list) {
  list.clear();
  const auto& settings = platform::data::Settings::Instance();
  if (!settings.HasKey(key)) {
    // With nothing stored, the time is set 7 days back so that the first save is not held off, as
    // long as the refresh interval is no longer than 10080 minutes.
    time = TowerDate::Now().AddDays(-7);
    return;
  }
  const Json doc = TowerJson::Parse(settings.GetString(key));
  time = TowerDate::Read(TowerJson::Text(doc, "lastUpdate"));
  const Json& entries = TowerJson::Member(doc, "rankingList");
  if (!entries.is_array()) return;
  for (const Json& e : entries) list.try_emplace(TowerJson::Text(e, "uid"), TowerJson::Int(e, "ranking"));
}

void C_RankingChagne::Fill(std::map<std::string, int>& list, const std::vector<RankingData>& entries) {
  list.clear();
  // The first entry of a repeated uid wins, as in Load, so memory and a later reload agree.
  for (const auto& e : entries) list.try_emplace(e.uid, e.ranking);
}

bool C_RankingChagne::SaveRankingList(bool isPersonalRanking, const std::vector<RankingData>& rankingList) {
  DateTime& last = isPersonalRanking ? personalRankingLastUpdateTime : countryRankingLastUpdateTime;
  const DateTime now = TowerDate::Now();
  // Too early a save changes nothing, so comparisons keep using the older list. The interval is in
  // minutes: 30 would mean 1800 seconds.
  if (now.SecondsSince(last) < VarList::rankingChangeListRefreshMinutes * 60.0) return false;
  auto& settings = platform::data::Settings::Instance();
  settings.SetString(isPersonalRanking ? kPersonalKey : kCountryKey, platform::data::JsonDump(RankingListToJson(rankingList)));
  settings.Save();
  last = now;
  Fill(isPersonalRanking ? personalRankingList : countryRankingList, rankingList);
  return true;
}

C_RankingChagne::Json C_RankingChagne::RankingListToJson(const std::vector<RankingData>& rankingList) {
  Json entries = Json::array();
  for (const auto& e : rankingList) entries.push_back(Json{{"uid", e.uid}, {"ranking", e.ranking}});
  return Json{{"rankingList", std::move(entries)}, {"lastUpdate", TowerDate::Write(TowerDate::Now())}};
}

int C_RankingChagne::SeenAt(bool isPersonalRanking, const std::string& uid) const {
  const auto& list = isPersonalRanking ? personalRankingList : countryRankingList;
  auto it = list.find(uid);
  // 0 stands for a uid that is not in the list; both comparisons below then answer false.
  return it == list.end() ? 0 : it->second;
}

bool C_RankingChagne::IsUpRanking(bool isPersonalRanking, const std::string& uid, int nowRanking) const {
  const int seen = SeenAt(isPersonalRanking, uid);
  // A smaller number is a better place: seen at 5 and now 3 is up, now 8 is down, and still 5 is
  // neither.
  return seen != 0 && seen > nowRanking;
}

bool C_RankingChagne::IsDownRanking(bool isPersonalRanking, const std::string& uid, int nowRanking) const {
  const int seen = SeenAt(isPersonalRanking, uid);
  return seen != 0 && seen < nowRanking;
}

}  // namespace brisora
