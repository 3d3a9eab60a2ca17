#pragma once
// The unfinished stage game kept in stored settings ("onGoingGame"). Members are written in
// declaration order; reading takes absent counters as 0.

#include <optional>
#include <string>
#include <string_view>

#include "tower/core/records/SnapshotLists.h"

namespace brisora {

struct OnGoingGame {
  int nowStage = 0;
  int nowScore = 0;
  int nowRemainMove = 0;
  BlockMap blockList;
  ItemCounts itemCountList;
  int popBlockCount = 0;
  ColorCounts popColorBlockCount;
  int popGoodCount = 0;
  int popCoolCount = 0;
  int popAwesomeCount = 0;
  int clearStage = 0;

  std::string ToText() const;
  static std::optional<OnGoingGame> FromText(std::string_view text);
  bool operator==(const OnGoingGame&) const = default;
};

}  // namespace brisora
