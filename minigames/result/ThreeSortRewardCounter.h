#pragma once
// The colour-sorting game's coins by score band.

#include "minigames/result/MiniGameRewardCounter.h"

namespace brisora {

class ThreeSortRewardCounter : public MiniGameRewardCounter {
 public:
  int BaseCoin(int score) const override;
};

}  // namespace brisora
