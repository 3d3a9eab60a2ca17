#pragma once
// The block-popping game's coins by score band.

#include "minigames/result/MiniGameRewardCounter.h"

namespace brisora {

class PlumriseRewardCounter : public MiniGameRewardCounter {
 public:
  int BaseCoin(int score) const override;
};

}  // namespace brisora
