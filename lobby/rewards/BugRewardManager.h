#pragma once
// The compensation reward: while the common record is active and the player was paid a lower
// version, a panel offers the inventory repairs and 500 crystals, then records the version.

#include "lobby/rewards/Reward113.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class BugRewardManager : public platform::Behaviour<BugRewardManager> {
 public:
  static constexpr int kCrystals = 500;

  Reward113 reward113;
  platform::Weak<platform::GameObject> bugRewardPanel;  // scene

  void InitBugReward();
  void OpenBugReward();
  void OnClickedReward();
  void GetReward();
  bool IsOpen() const;

  static BugRewardManager* Build(platform::GameObject* parent);
};

}  // namespace brisora
