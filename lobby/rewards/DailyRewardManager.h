#pragma once
// The daily attendance popup, the second step of the lobby's entry chain: a cell per server prize;
// it opens when a reached day is unclaimed, the reward is switched on and it was not shown in this
// run ("opendDailyReward"). Every claimable day can be claimed in one visit.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/DailyRewardData.h"

namespace brisora {

class DailyRewardDB;
class DailyRewardPanel;

class DailyRewardManager : public platform::Behaviour<DailyRewardManager> {
 public:
  platform::Weak<platform::GameObject> canvas;        // scene: the popup
  platform::Weak<platform::GameObject> mainPanelRectTr;  // scene: its window, scaled open and closed
  platform::Weak<platform::GameObject> cellParent;    // scene: where the cells go
  std::vector<platform::Weak<DailyRewardPanel>> dailyRewardPanels;
  bool ableToGetItem = false;

  void InitDailyRewardMgr();
  void OpenDailyReward(std::function<void()> next);
  void GetDailReward(int day, const DailyRewardData& prize);
  void OnClickedClosed();
  bool IsOpen() const;

  static DailyRewardManager* Build(platform::GameObject* parent);

 private:
  static DailyRewardDB* Store();
  void UpdateDailyRewardPanel();
  std::function<void()> closeCallback_;
  bool closing_ = false;
};

}  // namespace brisora
