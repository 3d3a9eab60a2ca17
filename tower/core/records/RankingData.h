/*
 * Holds a player's score and place; ranking stays 0 until SetRanking is called, as the constructor
 * takes no position.
 */
#pragma once
// One entry of a ranking list.

#include <string>

namespace brisora {

struct RankingData {
  std::string uid;
  std::string name;
  int score = 0;
  int ranking = 0;
  std::string country;

  RankingData() = default;
  RankingData(std::string uid_, std::string name_, int score_, std::string country_)
      : uid(std::move(uid_)), name(std::move(name_)), score(score_), country(std::move(country_)) {}
  void SetRanking(int position) { ranking = position; }
};

}  // namespace brisora
