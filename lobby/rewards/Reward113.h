#pragma once
// The inventory repairs of the compensation reward: groups of items brought up to the highest
// count owned among their reference items, heart-pass items claimed but missing, and extra parts.

#include "lobby/rewards/HeartPassSetting.h"

namespace brisora {

class ItemInventory;

class Reward113 {
 public:
  HeartPassSetting heartPassSetting = HeartPassSetting::Default();

  // Runs the repairs on `inventory` (saved); `clearHeartPass` is the claimed heart-pass list.
  void GetReward(ItemInventory& inventory, const std::string& clearHeartPass) const;
};

}  // namespace brisora
