#pragma once
// "GainReward": the quest reward. Its first opening draws the reward once (500 coins, a weighted
// number of gems, sometimes a furniture item) and grants all of it in one write with the
// first-mission mark, then plays the gift show, which opens this dialog again. Each later opening
// reveals the next reward (gems, coins, then the item when there is one); the OK button steps
// through them and at the end leaves for the tower lobby, once.

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/dialogs/QuestRewardDraw.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_GainReward : public UI_PopUp {
 public:
  static constexpr const char* kId = "GainReward";

  // A whole number in [0, n): the App's generator unless a test sets one.
  QuestRewardDraw::Roll roll;
  // Leaves the quest scene; the tower lobby unless the scene sets another way.
  std::function<void()> goLobby;
  platform::Weak<platform::ui::Image> itemBackImage, itemThumbnail, fadeImage;
  platform::Weak<platform::ui::Label> rewardText;
  bool isInitReward = false;
  bool isExistItemReward = false;
  bool isGainedGemReward = false, isGainedCoinReward = false, isGainedItemReward = false;
  int rewardGemAmount = 0;
  int rewardItemId = -1;

  static UI_PopUp_GainReward* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClickOk();
  bool IsLeaving() const { return leaving_; }

 private:
  int Roll(int n) const;
  void DrawAndGrant();
  void Reveal(platform::Color plate, platform::Color picture, const std::string& text);

  bool leaving_ = false;
};

}  // namespace brisora
