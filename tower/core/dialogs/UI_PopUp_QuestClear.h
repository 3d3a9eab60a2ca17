#pragma once
// "QuestClear": the cleared quest's gift and its reward button, which opens "GainReward" and closes
// this dialog (once per opening). Opening it advances today's ClearQuest achievement when that is
// one of today's daily achievements.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_QuestClear : public UI_PopUp {
 public:
  static constexpr const char* kId = "QuestClear";

  static UI_PopUp_QuestClear* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClickReward();

 private:
  bool isClicked_ = false;
};

}  // namespace brisora
