#pragma once
// The heart pass ladder: steps in order, each with the total of received hearts that reaches it
// and its reward.

#include <string>
#include <vector>

namespace brisora {

enum class RewardType { CRYSTAL = 0, COIN = 1, ITEM = 2, EMBLEM = 3 };
// A step's look: reached and not claimed, claimed, or not reached.
enum class ResultType { CLEAR = 0, RECEIVE = 1, NONE = 2 };

struct HeartPassData {
  int idx = 0;
  RewardType rewardType = RewardType::CRYSTAL;
  std::string rewardValue;
  int goalHeart = 0;
};

struct HeartPassSetting {
  std::vector<HeartPassData> heartPassDatas;

  // The ladder the lobby ships with.
  static const HeartPassSetting& Default();
};

}  // namespace brisora
