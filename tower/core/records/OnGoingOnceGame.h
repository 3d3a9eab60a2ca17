#pragma once
// The unfinished single-board game ("onGoingOnceGame"), written like the stage form.

#include <optional>
#include <string>
#include <string_view>

#include "tower/core/records/SnapshotLists.h"

namespace brisora {

struct OnGoingOnceGame {
  int nowStage = 0;
  int nowScore = 0;
  BlockMap blockList;
  ItemCounts itemCountList;
  int popBlockCount = 0;
  ColorCounts popColorBlockCount;
  int gainedCoin = 0;
  int gainedKey = 0;

  std::string ToText() const;
  static std::optional<OnGoingOnceGame> FromText(std::string_view text);
  bool operator==(const OnGoingOnceGame&) const = default;
};

}  // namespace brisora
