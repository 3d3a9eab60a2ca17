#pragma once
// What a winner's own client gets for a find: the quest count, then the settings' coins (rType
// "coin", rValue a positive decimal integer; anything else pays nothing) with icons of kCoinIcon
// each flying from the winner's avatar, and the "reward_minigame1" analytics event.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "records/online/FindTheHiddenData.h"

namespace brisora {

class FindObjectReward {
 public:
  static constexpr int kCoinIcon = 50;
  static constexpr int kLoggedCoin = 1000;  // the event's "get_coin" is this fixed amount

  // The coins a find pays under `data`: none unless a positive decimal amount of coins.
  static std::optional<int> Coins(const FindTheHiddenData& data);
  static void Pay(const FindTheHiddenData& data, const std::string& objectId, platform::Vector2 from);

 private:
  static void Log(const std::string& objectId);
};

}  // namespace brisora
