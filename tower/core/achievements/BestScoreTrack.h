#pragma once
// The best-score rewards as a track of segments (the table's targets, each from the one before):
// a segment is taken once its target is not above the last target paid, claimable when it is the
// lowest open target and the best score reached it, else waiting; its bar is the best score's
// share of the segment, and the best-score marker sits on the segment that holds it.

#include <map>

#include "tower/core/records/C_AchievementDataBestScore.h"

namespace brisora {

struct BestScoreTrack {
  enum class State { Taken, Claimable, Waiting };
  struct Segment {
    State state = State::Waiting;
    float fill = 0;        // 0..1
    bool hasMarker = false;  // the best score lies in (before, target]
  };

  static Segment Of(const C_AchievementDataBestScore& entry, const std::map<int, C_AchievementDataBestScore>& table,
                    int gainedRewardScore, int topScore);
};

}  // namespace brisora
