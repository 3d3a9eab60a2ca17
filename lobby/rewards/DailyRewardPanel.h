#pragma once
// One day cell of the daily reward: future (button off), claimable (button on, marks shown) or
// claimed (button off, claimed mark). A tap on a claimable cell pays its prize and records it.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/online/DailyRewardData.h"
#include "records/online/DailyRewardState.h"

namespace brisora {

class DailyRewardPanel : public platform::Behaviour<DailyRewardPanel> {
 public:
  static constexpr float kIconSide = 56;
  platform::Weak<platform::GameObject> getObj;           // scene: claimed mark
  platform::Weak<platform::GameObject> activeGetImgObj;  // scene: claimable mark
  platform::Weak<platform::ui::Label> valueText;         // scene
  platform::Weak<platform::ui::Image> rewardImage;       // scene: the prize's picture
  platform::Weak<platform::ui::Button> btn;              // scene
  int idx = 0;
  DailyRewardData dailyRewardData;
  bool ableToGet = false;
  // Records a claim of (day, prize); set by the manager.
  std::function<void(int, const DailyRewardData&)> onClaimed;

  bool CheckAbleToGetReward(int day, const DailyRewardState& local);
  void UpdateDailyReward(int day, const DailyRewardState& local, const DailyRewardData& prize);
  void OnClickedGetReward();

  // Which picture a currency prize shows: coin 0 (up to 3000) or 1; crystal 0 (up to 200), 1 (to
  // 499) or 2; -1 for other kinds.
  static int WealthPicture(const DailyRewardData& prize);

  static DailyRewardPanel* Build(platform::GameObject* parent, int day);
};

}  // namespace brisora
