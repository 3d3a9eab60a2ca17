#pragma once
// The ranking positions the player last saw, personal and country, kept in stored settings
// ("personalRankingList", "countryRankingList") and taken again at most once a day, so that the
// ranking popup can mark entries that moved. A fresh install acts as if both were taken a week ago.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/Json.h"
#include "tower/core/records/RankingData.h"

namespace brisora {

class C_RankingChagne {
 public:
  using DateTime = platform::data::DateTime;
  using Json = platform::data::OrderedJson;
  static constexpr std::string_view kPersonalKey = "personalRankingList";
  static constexpr std::string_view kCountryKey = "countryRankingList";

  DateTime personalRankingLastUpdateTime;
  DateTime countryRankingLastUpdateTime;
  std::map<std::string, int> personalRankingList;
  std::map<std::string, int> countryRankingList;

  C_RankingChagne() { LoadRankingList(); }
  void LoadRankingList();
  // Stores the list when a day has passed since the chosen list was last taken; true when stored.
  bool SaveRankingList(bool isPersonalRanking, const std::vector<RankingData>& rankingList);
  static Json RankingListToJson(const std::vector<RankingData>& rankingList);
  bool IsUpRanking(bool isPersonalRanking, const std::string& uid, int nowRanking) const;
  bool IsDownRanking(bool isPersonalRanking, const std::string& uid, int nowRanking) const;

 private:
  static void Load(std::string_view key, DateTime& time, std::map<std::string, int>& list);
  static void Fill(std::map<std::string, int>& list, const std::vector<RankingData>& entries);
  // The position the id was seen at, or 0.
  int SeenAt(bool isPersonalRanking, const std::string& uid) const;
};

}  // namespace brisora
