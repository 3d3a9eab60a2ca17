#pragma once
// The ranking lists as the backend holds them, read into rows: players (uid -> {"name", "best",
// "country"?}) sorted by best score with consecutive places, and countries (code -> {"score":
// digits of any length}) sorted by score with their gauge fractions; the short form of a country
// score and the coins a country's place pays.

#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/RankingData.h"

namespace brisora {

struct CountryScoreRow {
  std::string countryCode;
  std::string score;  // decimal digits, no leading zeros ("0" for zero)
  float fillAmount = 0;
};

struct RankingParse {
  static constexpr float kMinFill = 0.03f;

  // Highest first; equal scores take consecutive different places.
  static std::vector<RankingData> Players(const platform::data::OrderedJson& node);
  // Highest first, gauges filled (empty when the list is empty or its top score is 0).
  static std::vector<CountryScoreRow> Countries(const platform::data::OrderedJson& node);
  // -1, 0, 1 as a is below, equal to, above b (decimal digit strings).
  static int CompareScores(const std::string& a, const std::string& b);
  // 4 digits + "K" for 7 digits, 2 + "M" for 8, 4 + "B" for 13, 2 + "T" for 14; digits dropped.
  static std::string ShortScore(const std::string& digits);
  // 5000, 4000, 3000, 2000, 2000, then 1000 coins by place.
  static int CountryRewardAmount(int place);
};

}  // namespace brisora
