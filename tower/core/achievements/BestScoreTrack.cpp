/*
 * Sets one reward segment against the last target paid and the best score, using integer scores
 * and no state of its own.
 */
#include "tower/core/achievements/BestScoreTrack.h"

namespace brisora {

BestScoreTrack::Segment BestScoreTrack::Of(const C_AchievementDataBestScore& entry,
                                           const std::map<int, C_AchievementDataBestScore>& table,
                                           int gainedRewardScore, int topScore) {
  // The first target above the paid one is the only claimable one: with targets 100, 300, 600 and
  // 100 paid, 600 stays Waiting even at a best score of 700.
  const auto next = table.upper_bound(gainedRewardScore);
  const int nextTarget = next == table.end() ? 0 : next->first;
  Segment s;
  if (entry.targetScore <= gainedRewardScore) s.state = State::Taken;
  else if (entry.targetScore == nextTarget && entry.targetScore <= topScore) s.state = State::Claimable;
  s.hasMarker = entry.beforeTargetScore < topScore && topScore <= entry.targetScore;
  if (topScore >= entry.targetScore) s.fill = 1;
  else if (topScore < entry.beforeTargetScore || entry.targetScore <= entry.beforeTargetScore) s.fill = 0;
  else
    s.fill = static_cast<float>(topScore - entry.beforeTargetScore) /
             static_cast<float>(entry.targetScore - entry.beforeTargetScore);
  return s;
}

}  // namespace brisora
